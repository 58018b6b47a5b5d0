#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace brimhold {

/// The names of a spell's sounds; an empty one is silent.
struct SpellSoundData {
    std::string OnAnimationStart;
    std::string OnCast;
    std::string OnHit;
    std::string OnZoneCreate;

    /// What these fields may hold: the empty name, then every sound's.
    static std::vector<std::string> GetFilteredTypeList();

    ENGINE_RECORD(SpellSoundData, (OnAnimationStart, OnCast, OnHit, OnZoneCreate))
};

}  // namespace brimhold
