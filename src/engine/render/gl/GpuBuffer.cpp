/*
 * Owns one OpenGL buffer object, bound to the target that its kind calls for.
 */
#include "engine/render/gl/GpuBuffer.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

GLenum TargetOf(GpuBuffer::Kind kind) {
    return kind == GpuBuffer::Kind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
}

}  // namespace

GpuBuffer::GpuBuffer(Kind kind, Usage usage) : kind(kind), usage(usage) {
    glGenBuffers(1, &buffer);
}
GpuBuffer::~GpuBuffer() {
    glDeleteBuffers(1, &buffer);
}
void GpuBuffer::Bind() const {
    glBindBuffer(TargetOf(kind), buffer);
}

void GpuBuffer::UploadBytes(std::span<const std::byte> bytes) {
    Bind();
    // Allocates the storage anew, so each upload may differ in size from the last. It fills
    // whatever is bound to the target, hence the `Bind` before it.
    glBufferData(TargetOf(kind), std::ssize(bytes), bytes.data(),
                 usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

}  // namespace engine
