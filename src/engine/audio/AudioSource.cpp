/*
 * Keeps the play position by the frame clock and lets a device voice follow it. Calls from outside
 * change the state and may drop the voice; `OnLateUpdate` then moves the time and starts or
 * adjusts the voice. A dropped voice is replaced at the current position in the next frame that
 * plays.
 */
#include "engine/audio/AudioSource.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"

namespace engine {

ENGINE_REGISTER(AudioSource)

void AudioSource::Play() {
    if (!IsLive() || !clip) return;
    if (!cued) SetPlayPosition(pitch < 0 ? clip.Length() : 0);
    playing = clip;
    paused = false;
}

void AudioSource::Stop() {
    Silence();
    playing = {};
    paused = cued = false;
    position = 0;
}

void AudioSource::Pause() {
    Silence();
    paused = static_cast<bool>(playing);
}

void AudioSource::Resume() {
    // Cueing makes the next frame start the sound at the held position before time moves on.
    if (std::exchange(paused, false)) cued = true;
}

void AudioSource::SetPlayPosition(float seconds) {
    Silence();
    position = std::clamp(seconds, 0.0f, clip.Length());
    cued = true;
}

void AudioSource::OnLateUpdate() {
    if (!IsPlaying()) return;
    Advance(std::exchange(cued, false) ? 0 : Time::RealDelta());
    if (AudioDevice* device = Audio::Device(); device && playing) Sound(*device);
}

void AudioSource::Advance(float seconds) {
    const double length = playing.Length();
    position += seconds * pitch;
    if (pitch < 0 ? position > 0 : position < length) return;
    if (loop) {
        // Rounding down wraps both ways: in a 2 s clip, 2.5 becomes 0.5 and -0.5 becomes 1.5.
        position -= std::floor(position / length) * length;
        return;
    }
    // The device runs a little behind the frame clock, and must not lose the clip's end.
    if (voice) Audio::Device()->Release(*std::exchange(voice, std::nullopt));
    Stop();
}

void AudioSource::Sound(AudioDevice& device) {
    // A voice cannot turn round while it plays, so a change of sign needs a new one.
    if (std::exchange(voiceRunsBackwards, pitch < 0) != (pitch < 0)) Silence();
    const AudioDevice::VoiceSettings settings{volume, pitch, loop};
    if (voice) {
        device.Adjust(*voice, settings);
    } else {
        // When all voices are busy this stays empty, and the next frame tries again from the
        // position reached by then.
        voice = device.Start(playing, PlayPosition(), settings);
    }
}

void AudioSource::Silence() {
    if (voice) Audio::Device()->Stop(*std::exchange(voice, std::nullopt));
}

}  // namespace engine
