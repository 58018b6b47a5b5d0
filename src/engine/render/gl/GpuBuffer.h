#pragma once

#include <cstddef>
#include <span>

namespace engine {

/// Vertices or indices in the GPU's memory.
class GpuBuffer {
public:
    enum class Kind { Vertices, Indices };
    enum class Usage { Static, Stream };

    GpuBuffer(Kind kind, Usage usage);
    ~GpuBuffer();
    GpuBuffer(const GpuBuffer&) = delete;
    GpuBuffer& operator=(const GpuBuffer&) = delete;

    /// Indices bind to the vertex array that is bound.
    void Bind() const;

    /// Binds the buffer and replaces its contents.
    template <class Range>
    void Upload(const Range& items) {
        UploadBytes(std::as_bytes(std::span(items)));
    }

private:
    void UploadBytes(std::span<const std::byte> bytes);

    unsigned buffer = 0;
    Kind kind;
    Usage usage;
};

}  // namespace engine
