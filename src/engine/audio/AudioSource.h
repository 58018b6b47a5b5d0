#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, on real time. Disabling it stops it, and while disabled it does not start.
///
/// It keeps its own time by the frame clock and the device only follows, so a run is the same with and without sound.
/// The device hears of changes at the end of the frame: a pitch set right after `Play` holds from the first sample.
class AudioSource final : public Component {
public:
    /// Read by `Play`.
    AudioClip clip;
    float volume = 1;
    /// The speed of playing; negative plays backwards.
    float pitch = 1;
    bool loop = false;

    /// Starts at the position last set, or else at the clip's beginning (its end, when playing backwards).
    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return paused; }

    /// In seconds from the clip's beginning.
    float PlayPosition() const { return static_cast<float>(position); }
    void SetPlayPosition(float seconds);

private:
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

    void Advance(float seconds);
    void Sound(AudioDevice& device);
    void Silence();

    AudioClip playing;
    bool paused = false;
    double position = 0;
    /// The position was set since the last frame, and is to be heard before time moves it.
    bool cued = false;
    std::optional<AudioDevice::Voice> voice;
    bool voiceRunsBackwards = false;

    ENGINE_COMPONENT(AudioSource, Component, (clip, volume, pitch, loop))
};

}  // namespace engine
