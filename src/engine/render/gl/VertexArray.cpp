/*
 * Records how buffers feed a shader's inputs and issues the draw calls, each of which binds its
 * own array first. `Attach` may be called once for each buffer, for instance one per vertex and
 * one per instance.
 */
#include "engine/render/gl/VertexArray.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/Gpu.h"

namespace engine {

VertexArray::VertexArray() {
    glGenVertexArrays(1, &array);
}
VertexArray::~VertexArray() {
    glDeleteVertexArrays(1, &array);
}
void VertexArray::Bind() const {
    glBindVertexArray(array);
}

void VertexArray::Attach(const GpuBuffer& vertices, std::size_t stride,
                         std::initializer_list<VertexAttribute> attributes, Step step) {
    using enum VertexAttribute::Type;
    Bind();
    // `glVertexAttribPointer` remembers the buffer bound at that moment, so this must precede the
    // loop.
    vertices.Bind();
    for (const auto& [location, components, type, offset] : attributes) {
        // `Byte` and `UnitByte` are both stored unsigned; 255 reaches the shader as 255.0 for the
        // first and 1.0 for the second.
        const GLenum stored = type == Float ? GL_FLOAT : type == SignedUnitByte ? GL_BYTE : GL_UNSIGNED_BYTE;
        const bool normalised = type == UnitByte || type == SignedUnitByte;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, stored, normalised, stride, reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location, step == Step::PerInstance ? 1 : 0);
    }
}

void VertexArray::Draw(int vertexCount, int instances) const {
    Bind();
    glDrawArraysInstanced(GL_TRIANGLES, 0, vertexCount, instances);
    // 36 vertices in 10 instances count as 120 triangles.
    Gpu::CountDrawCall(vertexCount / 3 * instances);
}

void VertexArray::DrawIndexed(int indexCount, int instances) const {
    Bind();
    // The null pointer means the start of the index buffer bound to this array.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, instances);
    Gpu::CountDrawCall(indexCount / 3 * instances);
}

}  // namespace engine
