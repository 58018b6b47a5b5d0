#pragma once

#include <cstddef>
#include <initializer_list>

#include "engine/render/gl/GpuBuffer.h"

namespace engine {

/// One input of a vertex shader within an interleaved buffer.
struct VertexAttribute {
    /// The shader sees floats in every case; `UnitByte` maps to 0..1 and `SignedUnitByte` to -1..1.
    enum class Type { Float, Byte, UnitByte, SignedUnitByte };

    unsigned location;
    int components;
    Type type;
    std::size_t offset;
};

/// Which buffers feed a vertex shader, and the calls that draw triangles from them.
class VertexArray {
public:
    enum class Step { PerVertex, PerInstance };

    VertexArray();
    ~VertexArray();
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;

    void Bind() const;
    void Attach(const GpuBuffer& vertices, std::size_t stride, std::initializer_list<VertexAttribute> attributes,
                Step step = Step::PerVertex);

    /// Both count themselves in `Gpu`'s statistics. Indices are 32 bits wide.
    void Draw(int vertexCount, int instances = 1) const;
    void DrawIndexed(int indexCount, int instances = 1) const;

private:
    unsigned array = 0;
};

}  // namespace engine
