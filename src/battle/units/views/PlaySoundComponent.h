#pragma once

#include <string>

#include "core/Prelude.h"

namespace brimhold {

/// A sound for content to bind events to.
class PlaySoundComponent : public Component {
public:
    void PlaySound();

private:
    std::string sound;
    float volume = 1;
    bool randomPitch = false;

    ENGINE_COMPONENT(PlaySoundComponent, Component, (sound, volume, randomPitch))
};

}  // namespace brimhold
