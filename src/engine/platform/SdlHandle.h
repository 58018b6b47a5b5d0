#pragma once

#include <memory>

namespace engine {

template <auto Free>
struct SdlDeleter {
    void operator()(auto* object) const { Free(object); }
};

/// Owns an SDL object and hands it to `Free` at the end.
template <class T, auto Free>
using SdlHandle = std::unique_ptr<T, SdlDeleter<Free>>;

}  // namespace engine
