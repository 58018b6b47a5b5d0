/*
 * Plays sounds and music from one scene object that is kept across scene loads, and applies the
 * player's settings to them. `PlaySound` puts a request through its refusals, sets up a new source
 * and lets `ArrangeEnd` decide how it goes: by timer for a plain sound, through `lastPlayed` for a
 * looping or single-mode one. Music calls are passed to the `MusicPlayer`, which `Update` ticks.
 * All of them share `state`, which `Start` fills.
 */
#include "services/sound/SoundManager.h"

#include <unordered_map>

#include "core/ApplicationLoader.h"
#include "core/FrameUpdateEvent.h"
#include "data/entities/EntitiesDataManager.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "save/SaveLoadDataManager.h"
#include "services/sound/MusicPlayer.h"
#include "services/sound/SoundData.h"
#include "services/sound/SoundSettings.h"

namespace brimhold {

ENGINE_REGISTER(SoundData)

namespace {

// Stands in for a `startPosition` of exactly 0, in both directions.
constexpr float LeastStartPosition = 0.1f;
constexpr float ReverseLeadIn = 0.01f;
/// How long a one-shot source outlives its clip, which leaves room for a lowered pitch.
constexpr float SourceGrace = 0.1f;
constexpr float PitchVariation = 0.1f;
constexpr float PitchCheckInterval = 0.5f;
constexpr float VolumeKeyStep = 0.2f;

/// A looping or single-mode sound, with the volume that it was asked to play at.
struct RememberedSound {
    Ref<AudioSource> source;
    float volume = 1;
};

// Starting at -1 makes the first play repeat 0, at the plain pitch. Each play refills the window,
// and the run is dropped when that is used up.
struct PitchRun {
    int repeats = -1;
    float windowLeft = 0;
};

struct State {
    Ref<SceneObject> holder;
    Ref<MusicPlayer> music;
    // Returned for a refused sound, so that callers can use the result without a null check.
    Ref<AudioSource> silentSource;
    const SoundData* soundData = nullptr;
    SoundSettings settings;

    // By sound name. An entry blocks single-mode repeats, and it is how `StopSound` and
    // `SetSoundVolume` reach a playing source.
    OrderedMap<std::string, RememberedSound> lastPlayed;
    // The real time from which each name may play again.
    std::unordered_map<std::string, double> cooldownEnds;
    OrderedMap<std::string, PitchRun> pitches;
    float pitchesCheckDelay = 0;
};

// Declared ahead, because `state` needs its address while its body uses `state`.
void Start();
PerRun<State> state{&Start};

void ReadVolumeKeys() {
    const bool louder = Input::WasPressed(Key::KeypadPlus);
    if (!louder && !Input::WasPressed(Key::KeypadMinus)) return;
    if (louder) SoundManager::PlayRandomMusic();

    const float step = louder ? VolumeKeyStep : -VolumeKeyStep;
    // Shift turns the step on the music. The setters clamp, so 0.9 and a step of 0.2 end at 1.
    if (Input::IsHeld(Key::Shift)) {
        SoundManager::SetMusicVolume(SoundManager::MusicVolume() + step);
    } else {
        SoundManager::SetSoundVolume(SoundManager::SoundVolume() + step);
    }
}

// Windows shrink in steps of half a second, not each frame, so they are coarse: one of 0.6 s has
// 0.1 left after the first check and ends at the second, between 0.5 and 1 s after the play.
void AgePitchRuns(float seconds) {
    state->pitchesCheckDelay -= seconds;
    if (state->pitchesCheckDelay > 0) return;
    state->pitchesCheckDelay = PitchCheckInterval;
    for (auto& [name, run] : state->pitches) run.windowLeft -= PitchCheckInterval;
    state->pitches.EraseIf([](const auto& entry) { return entry.second.windowLeft <= 0; });
}

void Update() {
    ReadVolumeKeys();
    state->music->Tick(Time::RealDelta());
    AgePitchRuns(Time::RealDelta());
}

void Start() {
    state->soundData = EntitiesDataManager::GetManagerData<SoundData>();
    state->holder = SceneObject::Create("SoundManager");
    Scenes::KeepAcrossLoads(state->holder);
    state->music = state->holder->Add<MusicPlayer>();
    state->music->OnEnd.Add([](const std::string& name) { SoundManager::OnEndMusic.Raise(name); });
    state->silentSource = state->holder->Add<AudioSource>();
    state->silentSource->volume = 0;
    state->silentSource->SetEnabled(false);

    // Comes after the music player is made, because applying the settings reaches into it.
    SoundManager::Load();
    ApplicationLoader::SaveEvent.Add(&SoundManager::Save);
    FrameUpdateEvent::OnUpdate.Add(&Update);
}

/// A damaged save may hold not-a-number, which counts as 0.
float ClampVolume(float volume) {
    // Not-a-number fails the comparison and so falls to 0; testing for `volume <= 0` instead would
    // let it through.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

// With a cooldown of 0.4, a play at 10.0 refuses the name until 10.4, and refused calls do not
// push that back. `PlaySound` asks this first, so a request that a later check refuses has still
// started the cooldown.
bool TryStartCooldown(const std::string& name, float seconds) {
    // A request without a cooldown passes even while an earlier one is running.
    if (seconds == 0) return true;
    double& end = state->cooldownEnds[name];
    if (Time::RealNow() < end) return false;
    end = Time::RealNow() + seconds;
    return true;
}

// In reverse the clip plays from here back to its beginning: the default 1 on a 2 s clip gives
// 1.99 s, just short of the end. Forwards, 0.25 gives 0.75 s whatever the clip's length.
float StartSeconds(const AudioClip& clip, const SoundOptions& options) {
    const float start = options.startPosition == 0 ? LeastStartPosition : std::min(options.startPosition, 1.0f);
    return options.reverse ? start * clip.Length() - ReverseLeadIn : 1 - start;
}

// With a step of 0.1, plays in quick succession get 1, 1.1 and 1.2; once the run has been dropped,
// the next play is back at 1.
float NextPitch(const std::string& name, const SoundOptions& options) {
    const auto [step, window] = options.pitch;
    if (step == 0 && window == 0) return options.reverse ? -1 : 1;
    PitchRun& run = state->pitches[name];
    run = {run.repeats + 1, window};
    return 1 + step * run.repeats;
}

// The action is taken by value, so it lives in the coroutine's frame until the wait is over.
Routine After(float realSeconds, std::function<void()> action) {
    co_await RealSeconds(realSeconds);
    action();
}

void ArrangeEnd(Ref<AudioSource> source, const SoundOptions& options) {
    const AudioClip& clip = source->clip;
    if (!options.loop && !options.singleMod) {
        SoundManager::DestroyAudioSource(source, clip.Length() + options.delay + SourceGrace);
        return;
    }
    // Only one sound of a name is remembered, and a forgotten loop could never be stopped.
    SoundManager::StopSound(clip.Name());
    // Stored after `StopSound`, which would otherwise destroy the new source with the old entry.
    state->lastPlayed[clip.Name()] = {source, options.volume};
    if (options.loop) return;
    // The timer runs on the source itself, so stopping the sound early cancels it. Left running,
    // it would cut off a later sound of the same name.
    source->StartRoutine(
        After(clip.Length() + options.delay, [name = clip.Name()] { SoundManager::OnEndAudioClip(name); }));
}

}  // namespace

void SoundManager::Initialization() {
    state.EnsureStarted();
}

Ref<AudioSource> SoundManager::PlaySound(const std::string& soundName, const SoundOptions& options) {
    if (soundName.empty() || !TryStartCooldown(soundName, options.cooldawn)) return state->silentSource;
    if (options.singleMod && state->lastPlayed.contains(soundName)) return state->silentSource;
    const AudioClip clip = GetAudioClip(soundName);
    if (!clip) return state->silentSource;

    const Ref<AudioSource> source = state->holder->Add<AudioSource>();
    const float volume = SoundData() ? SoundData()->Volumes.ValueOr(soundName, options.volume) : options.volume;
    // With sound switched off the source is still made, only disabled, and goes through the same
    // ending.
    source->SetEnabled(SoundEnabled());
    source->clip = clip;
    source->loop = options.loop;
    source->volume = volume * SoundVolume();
    source->pitch = NextPitch(soundName, options);
    source->SetPlayPosition(StartSeconds(clip, options));
    ArrangeEnd(source, options);

    if (options.delay > 0) {
        source->StartRoutine(After(options.delay, [source] { source->Play(); }));
    } else {
        source->Play();
    }
    return source;
}

Ref<AudioSource> SoundManager::PlayVariedSound(const std::string& soundName, const SoundOptions& options) {
    const Ref<AudioSource> source = PlaySound(soundName, options);
    source->pitch = Random::Range(1 - PitchVariation, 1 + PitchVariation);
    return source;
}

void SoundManager::StopSound(const std::string& soundName) {
    // A name that is not remembered gives no source, which `DestroyAudioSource` passes over.
    DestroyAudioSource(state->lastPlayed.ValueOr(soundName).source);
    state->lastPlayed.erase(soundName);
}

// The delay is waited out on the music player, because it does not go away with the source.
// `destroyGO` removes the whole scene object; for a source from `PlaySound` that is the shared
// holder, music included, so leave it false for those.
void SoundManager::DestroyAudioSource(Ref<AudioSource> source, float delay, bool destroyGO) {
    if (!source) return;
    if (delay > 0) {
        state->music->StartRoutine(After(delay, [=] { DestroyAudioSource(source, 0, destroyGO); }));
        return;
    }
    source->StopRoutines();
    source->Stop();
    if (destroyGO) {
        Destroy(source->object);
    } else {
        Destroy(source);
    }
}

AudioClip SoundManager::GetAudioClip(const std::string& clipName) {
    return AudioClip::Find(clipName);
}

void SoundManager::PlayMusic(const std::string& musicName, bool loop, float volume, bool smooth) {
    state->music->Play(musicName, loop, volume, smooth);
}

void SoundManager::StopMusic(bool smooth, std::function<void()> onStop) {
    state->music->Stop(smooth, std::move(onStop));
}

void SoundManager::PlayRandomMusic() {
    state->music->PlayRandom();
}

void SoundManager::PauseMusic() {
    state->music->Pause();
}

void SoundManager::ResumeMusic() {
    state->music->Resume();
}

const SoundData* SoundManager::SoundData() {
    return state->soundData;
}

bool SoundManager::SoundEnabled() {
    return state->settings.soundEnabled;
}

void SoundManager::SetSoundEnabled(bool enabled) {
    state->settings.soundEnabled = enabled;
}

bool SoundManager::MusicEnabled() {
    return state->settings.musicEnabled;
}

void SoundManager::SetMusicEnabled(bool enabled) {
    state->settings.musicEnabled = enabled;
    state->music->SetSwitchedOn(enabled);
}

bool SoundManager::VibrationEnabled() {
    return state->settings.vibrationEnabled;
}

void SoundManager::SetVibrationEnabled(bool enabled) {
    state->settings.vibrationEnabled = enabled;
}

float SoundManager::SoundVolume() {
    return state->settings.soundVolume;
}

// Only remembered sounds follow the change while they play; a one-shot keeps the volume it started
// with.
void SoundManager::SetSoundVolume(float volume) {
    state->settings.soundVolume = ClampVolume(volume);
    for (const auto& [name, sound] : state->lastPlayed) {
        if (sound.source) sound.source->volume = sound.volume * SoundVolume();
    }
}

float SoundManager::MusicVolume() {
    return state->settings.musicVolume;
}

void SoundManager::SetMusicVolume(float volume) {
    state->settings.musicVolume = ClampVolume(volume);
    state->music->SetMasterVolume(MusicVolume());
}

// Sending the values back through the setters clamps a damaged volume and brings the sources into
// line. Without a stored record the defaults are taken with `IsCreated` set and saved at once, so
// that the next load finds them.
void SoundManager::Load() {
    const auto stored = SaveLoadDataManager::Load<SoundSettings>(SoundSettings::SaveKey);
    state->settings = stored.IsCreated ? stored : SoundSettings{.IsCreated = true};
    SetMusicEnabled(MusicEnabled());
    SetMusicVolume(MusicVolume());
    SetSoundVolume(SoundVolume());
    if (!stored.IsCreated) Save();
}

void SoundManager::Save() {
    SaveLoadDataManager::Save(SoundSettings::SaveKey, state->settings);
}

}  // namespace brimhold
