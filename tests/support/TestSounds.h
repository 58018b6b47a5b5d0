#pragma once

#include <string>

#include "engine/platform/Assets.h"
#include "soundbaker/WavEncoder.h"

namespace engine {

/// Supplies a sound that rises steadily from silence to half of full scale, so its level tells where it is playing.
inline void AddRampSound(const std::string& name, float seconds) {
    soundbaker::Samples ramp(soundbaker::SampleCount(seconds));
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.5f * i / ramp.size();
    Assets::Provide("Sounds/" + name + ".wav", soundbaker::EncodeWav({ramp}));
}

}  // namespace engine
