#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"
#include "engine/audio/AudioSource.h"

namespace brimhold {

struct SoundData;

/// Each repeat that comes within `window` seconds of the last is `step` higher.
struct PitchStep {
    float step = 0;
    float window = 0;
};

/// How a sound is played: `PlaySound("Hit", {.volume = 0.8f, .cooldawn = 0.4f})`. Times are real seconds.
struct SoundOptions {
    bool loop = false;
    bool reverse = false;
    /// Forwards, the first `1 - startPosition` seconds are skipped; in reverse, it is the share of the clip to play.
    float startPosition = 1;
    /// Refuses the sound while it is still playing.
    bool singleMod = false;
    float volume = 1;
    float delay = 0;
    /// Refuses the sound for this long afterwards.
    float cooldawn = 0;
    PitchStep pitch;
};

/// Plays the game's sounds and music by name, and keeps the player's sound settings. All of it runs on real time.
class SoundManager {
public:
    /// Raised with the tune's name when it ends or is stopped.
    static inline StaticEvent<const std::string&> OnEndMusic;

    static void Initialization();

    /// The source that plays the sound, or a silent one when it is refused (an empty or unknown name, for one).
    static Ref<AudioSource> PlaySound(const std::string& soundName, const SoundOptions& options = {});
    /// The same at a random pitch from 0.9 to 1.1, so that a frequent sound does not tire the ear.
    static Ref<AudioSource> PlayVariedSound(const std::string& soundName, const SoundOptions& options = {});
    /// Ends a looping or single-mode sound at once.
    static void StopSound(const std::string& soundName);
    /// Called when a single-mode sound has played to its end.
    static void OnEndAudioClip(const std::string& soundName) { StopSound(soundName); }
    static void DestroyAudioSource(Ref<AudioSource> source, float delay = 0, bool destroyGO = false);
    static AudioClip GetAudioClip(const std::string& clipName);

    /// With `smooth`, a tune that is playing fades out first and the new one fades in.
    static void PlayMusic(const std::string& musicName, bool loop = true, float volume = 1, bool smooth = true);
    /// The music stops 2.5 s later, faded or not.
    static void StopMusic(bool smooth = true, std::function<void()> onStop = {});
    /// Hands the music back to the menu's playlist.
    static void PlayRandomMusic();
    /// Added to `OnEndMusic`, it starts the next tune without the usual silence.
    static void OnMusicEnd(const std::string& /*musicName*/) { PlayRandomMusic(); }
    static void PauseMusic();
    static void ResumeMusic();

    /// Null when the design data has none.
    static const brimhold::SoundData* SoundData();

    static bool SoundEnabled();
    static void SetSoundEnabled(bool enabled);
    static bool MusicEnabled();
    static void SetMusicEnabled(bool enabled);
    static bool VibrationEnabled();
    static void SetVibrationEnabled(bool enabled);
    static float SoundVolume();
    static void SetSoundVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);

    static void Load();
    static void Save();
};

}  // namespace brimhold
