/*
 * Keeps one `TriangleList` in a vertex and an index buffer and draws it with a single indexed
 * call. The vertex layout is recorded once, at construction, so `Upload` replaces only the
 * contents.
 */
#include "engine/render/frame/TriangleBuffer.h"

#include "engine/base/Lists.h"
#include "engine/render/frame/TriangleList.h"

namespace engine {

TriangleBuffer::TriangleBuffer(GpuBuffer::Usage usage)
    : vertices(GpuBuffer::Kind::Vertices, usage), indices(GpuBuffer::Kind::Indices, usage) {
    using Vertex = TriangleList::Vertex;
    array.Attach(vertices, sizeof(Vertex),
                 {{0, 3, VertexAttribute::Type::Float, offsetof(Vertex, position)},
                  {1, 4, VertexAttribute::Type::UnitByte, offsetof(Vertex, color)}});
}

void TriangleBuffer::Upload(const TriangleList& list) {
    indexCount = CountOf(list.indices);
    // The buffers keep their old contents here; the zero count stops `Draw` from showing them.
    if (indexCount == 0) return;
    // Must come before the index upload, which binds its buffer into whichever vertex array is
    // bound.
    array.Bind();
    vertices.Upload(list.vertices);
    indices.Upload(list.indices);
}

void TriangleBuffer::Draw() const {
    if (indexCount > 0) array.DrawIndexed(indexCount);
}

}  // namespace engine
