#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/audio/AudioSource.h"

namespace brimhold {

/// The music side of `SoundManager`: one tune at a time, its fades, and the playlist that fills every silence.
class MusicPlayer final : public Component {
public:
    /// Raised with the tune's name when it ends or is stopped.
    Event<const std::string&> OnEnd;

    void Play(const std::string& name, bool loop, float volume, bool smooth);
    void Stop(bool smooth, std::function<void()> onStop = {});
    void PlayRandom();
    void Pause() { source->Pause(); }
    void Resume() { source->Resume(); }

    /// Switching it back on starts the interrupted tune again.
    void SetSwitchedOn(bool on);
    void SetMasterVolume(float volume);

    void Tick(float seconds);

private:
    void OnCreate() override { source = object->Add<AudioSource>(); }

    Routine StopAfterFade(std::function<void()> onStop);
    void Fade(float seconds);
    void WatchForEnd();
    void ReportEnd();

    Ref<AudioSource> source;
    std::vector<std::string> musics{"BrimholdMenuMusic"};
    float masterVolume = 1;
    float lastMusicVolume = 0;
    std::optional<float> fadeTarget;
    float currentRandomMusicDelay = 0;
    bool isMusicOver = true;
};

}  // namespace brimhold
