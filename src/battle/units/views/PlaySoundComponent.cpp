/*
 * Plays the configured sound at the configured volume when called, using the varied playback if
 * `randomPitch` is set.
 */
#include "battle/units/views/PlaySoundComponent.h"

#include "services/sound/SoundManager.h"

namespace brimhold {

ENGINE_REGISTER(PlaySoundComponent)
ENGINE_OPERATIONS(PlaySoundComponent, PlaySound)

void PlaySoundComponent::PlaySound() {
    if (randomPitch) {
        SoundManager::PlayVariedSound(sound, {.volume = volume});
    } else {
        SoundManager::PlaySound(sound, {.volume = volume});
    }
}

}  // namespace brimhold
