#pragma once

#include <string_view>

#include "engine/base/Reflection.h"

namespace brimhold {

/// The player's choices for sound, music and vibration, as they are saved.
struct SoundSettings {
    static constexpr std::string_view SaveKey = "SoundSettings";

    /// False in a record that was never stored.
    bool IsCreated = false;
    float soundVolume = 1;
    float musicVolume = 1;
    bool soundEnabled = true;
    bool musicEnabled = true;
    bool vibrationEnabled = true;

    ENGINE_RECORD(SoundSettings, (IsCreated, soundVolume, musicVolume, soundEnabled, musicEnabled, vibrationEnabled))
};

}  // namespace brimhold
