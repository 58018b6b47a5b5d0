#pragma once

#include "engine/render/gl/GpuBuffer.h"
#include "engine/render/gl/VertexArray.h"

namespace engine {

struct TriangleList;

/// A `TriangleList` on the GPU. Its shader takes the position at location 0 and the colour at 1.
class TriangleBuffer {
public:
    explicit TriangleBuffer(GpuBuffer::Usage usage);

    void Upload(const TriangleList& list);
    void Draw() const;

private:
    VertexArray array;
    GpuBuffer vertices;
    GpuBuffer indices;
    int indexCount = 0;
};

}  // namespace engine
