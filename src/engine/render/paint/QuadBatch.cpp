/*
 * Keeps quads until a flush, then draws them as indexed triangles in one call. Vertices carry
 * texel coordinates, which the vertex shader divides by the texture's extent, and a tint already
 * multiplied by its alpha. Both flushes set up a shader and end in `Submit`, which uploads the
 * vertices, forgets them and sets the blending state.
 */
#include "engine/render/paint/QuadBatch.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/render/gl/Texture.h"

namespace engine {
namespace {

constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 cornerTint;
uniform mat4 viewProjection;
uniform vec2 textureExtent;
out vec2 uv;
flat out vec4 tint;

void main() {
    uv = texel / textureExtent;
    tint = cornerTint;
    gl_Position = viewProjection * vec4(position, 1.0);
})";

constexpr std::string_view TexturedSource = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 tint;
out vec4 color;

void main() {
    color = texture(picture, uv) * tint;
})";

constexpr std::string_view PlainSource = R"(
flat in vec4 tint;
out vec4 color;

void main() {
    color = tint;
})";

constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

}  // namespace

QuadBatch::QuadBatch() : textured(VertexSource, TexturedSource), plain(VertexSource, PlainSource) {
    using enum VertexAttribute::Type;
    array.Attach(vertexBuffer, sizeof(Vertex),
                 {{0, 3, Float, offsetof(Vertex, position)},
                  {1, 2, Float, offsetof(Vertex, texel)},
                  {2, 4, UnitByte, offsetof(Vertex, tint)}});
}

void QuadBatch::Flush(const Mat4& viewProjection, const Texture& texture) {
    if (vertices.empty()) return;
    texture.Bind();
    textured.Use();
    textured.Set("viewProjection", viewProjection);
    textured.Set("textureExtent", Vec2(texture.Size().width, texture.Size().height));
    Submit();
}

void QuadBatch::FlushPlain(const Mat4& viewProjection) {
    plain.Use();
    // `textureExtent` is left unset here, as the plain shader never reads `uv`.
    plain.Set("viewProjection", viewProjection);
    Submit();
}

void QuadBatch::Submit() {
    const int quads = std::ssize(vertices) / 4;
    // The index pattern is the same for every batch, so it is uploaded only on growth: 10 quads
    // make room for 20.
    if (quads > indexedQuads) GrowIndices(2 * quads);
    vertexBuffer.Upload(vertices);
    vertices.clear();

    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // What is there keeps 1 minus the new alpha, so an alpha of 0 purely adds.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    array.DrawIndexed(quads * std::ssize(QuadIndices));
}

void QuadBatch::GrowIndices(int quads) {
    std::vector<std::uint32_t> indices;
    for (int quad = 0; quad < quads; ++quad)
        for (const std::uint32_t corner : QuadIndices) indices.push_back(4 * quad + corner);
    // OpenGL keeps the index buffer binding in the bound vertex array, so this array must be bound
    // before the upload.
    array.Bind();
    indexBuffer.Upload(indices);
    indexedQuads = quads;
}

}  // namespace engine
