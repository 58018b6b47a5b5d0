#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/UnixTime.h"

namespace brimhold {

/// An id for a new template or registry entry: a random number followed by the present time.
inline std::string GeneratedId() {
    constexpr int RandomBound = 255;
    return fmt::format("{}{}", Random::Range(0, RandomBound), CeilToInt(static_cast<float>(UnixTime::TimeSeconds())));
}

}  // namespace brimhold
