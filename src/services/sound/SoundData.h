#pragma once

#include <string>

#include "core/Prelude.h"

namespace brimhold {

/// The designer's settings for `SoundManager`.
struct SoundData {
    /// By sound name. A listed volume replaces the one that the caller asks for.
    OrderedMap<std::string, float> Volumes;

    ENGINE_RECORD(SoundData, (Volumes))
};

}  // namespace brimhold
