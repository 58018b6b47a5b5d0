#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "engine/platform/Bitmap.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/VertexArray.h"

namespace engine {

class Texture;

/// Gathers tinted quads of one texture and draws them in one call. Colours are premultiplied, so a tint whose alpha is
/// zero adds light, and both kinds of blending share the call.
class QuadBatch {
public:
    struct Vertex {
        Vec3 position;
        /// In pixels of the texture.
        Vec2 texel;
        Pixel tint;
    };

    QuadBatch();

    /// The corners go round the quad. Repeating the last makes a triangle.
    void Add(const std::array<Vertex, 4>& corners) { vertices.insert(vertices.end(), corners.begin(), corners.end()); }
    /// Draws what was gathered, if anything, and forgets it.
    void Flush(const Mat4& viewProjection, const Texture& texture);
    /// The same in the tints alone, which costs the software rasteriser a third as much for each pixel.
    void FlushPlain(const Mat4& viewProjection);

private:
    void Submit();
    void GrowIndices(int quads);

    Shader textured;
    Shader plain;
    VertexArray array;
    GpuBuffer vertexBuffer{GpuBuffer::Kind::Vertices, GpuBuffer::Usage::Stream};
    GpuBuffer indexBuffer{GpuBuffer::Kind::Indices, GpuBuffer::Usage::Static};
    std::vector<Vertex> vertices;
    int indexedQuads = 0;
};

}  // namespace engine
