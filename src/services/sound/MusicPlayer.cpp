/*
 * Runs one audio source through play, fade and silence. `Play` sets the source up at once, or lets
 * a playing tune fade out first and is called again from the stop callback. `Tick` moves the
 * volume, watches for the tune's end and counts down the silence before the playlist takes over.
 * `fadeTarget` holds the volume being approached, and `isMusicOver` ends the watch once an end is
 * reported.
 */
#include "services/sound/MusicPlayer.h"

#include "engine/platform/Application.h"

namespace brimhold {
namespace {

constexpr float RANDOM_MUSIC_DELAY = 5;
constexpr float StopDelay = 2.5f;
constexpr float FadePerSecond = 0.5f;
/// A tune that does not loop starts to fade when this much of it is left.
constexpr float OutroSeconds = 3;

}  // namespace

void MusicPlayer::Play(const std::string& name, bool loop, float volume, bool smooth) {
    const AudioClip clip = AudioClip::Find(name);
    if (!clip) return;
    if (smooth && source->IsPlaying()) {
        // The captures are copies, since the caller's name may be gone when the stop delay has
        // run.
        Stop(true, [=, this] { Play(name, loop, volume, true); });
        return;
    }
    if (smooth) fadeTarget = volume * masterVolume;
    isMusicOver = false;
    lastMusicVolume = volume;
    source->Stop();
    source->clip = clip;
    source->loop = loop;
    source->volume = smooth ? 0 : volume * masterVolume;
    source->Play();
}

void MusicPlayer::Stop(bool smooth, std::function<void()> onStop) {
    if (smooth) fadeTarget = 0;
    StartRoutine(StopAfterFade(std::move(onStop)));
}

Routine MusicPlayer::StopAfterFade(std::function<void()> onStop) {
    co_await RealSeconds(StopDelay);
    source->Stop();
    fadeTarget.reset();
    ReportEnd();
    if (onStop) onStop();
}

void MusicPlayer::PlayRandom() {
    if (source->IsPlaying()) {
        Stop(true);
        return;
    }
    std::vector<std::string> others = musics;
    // The last tune is left out; if that empties the list, the first entry plays again.
    std::erase(others, source->clip.Name());
    currentRandomMusicDelay = RANDOM_MUSIC_DELAY;
    Play(others.empty() ? musics.front() : Random::Pick(others), false, 1, true);
}

void MusicPlayer::SetSwitchedOn(bool on) {
    if (on == source->IsEnabled()) return;
    source->SetEnabled(on);
    if (on && !isMusicOver) source->Play();
}

void MusicPlayer::SetMasterVolume(float volume) {
    masterVolume = volume;
    source->volume = volume * lastMusicVolume;
}

void MusicPlayer::Tick(float seconds) {
    Fade(seconds);
    // A source that is silent because it is switched off, paused or out of focus must not pass for
    // a finished tune.
    if (!source->IsEnabled() || source->IsPaused() || !Application::HasFocus()) return;
    if (!isMusicOver) WatchForEnd();
    if (source->IsPlaying()) return;
    currentRandomMusicDelay -= seconds;
    if (currentRandomMusicDelay <= 0) PlayRandom();
}

void MusicPlayer::Fade(float seconds) {
    if (!fadeTarget) return;
    // At `lastMusicVolume` 0.8 this moves 0.4 a second, so a full fade at master volume 1 takes 2
    // s, inside `StopDelay`.
    source->volume = MoveTowards(source->volume, *fadeTarget, seconds * lastMusicVolume * FadePerSecond);
    if (source->volume == *fadeTarget) fadeTarget.reset();
}

void MusicPlayer::WatchForEnd() {
    if (!source->IsPlaying()) {
        ReportEnd();
    } else if (!source->loop && source->clip.Length() - source->PlayPosition() < OutroSeconds) {
        fadeTarget = 0;
    }
}

void MusicPlayer::ReportEnd() {
    // Set before the event, so that a tune started by a subscriber can clear it again.
    isMusicOver = true;
    // A copy, because a subscriber may start the next tune.
    if (const AudioClip ended = source->clip) OnEnd.Raise(ended.Name());
}

}  // namespace brimhold
