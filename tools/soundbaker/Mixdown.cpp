/*
 * Turns a described sound into finished samples. Mix plays the recipe and the tracks into one or
 * two channels and adds the reverb. A loop then has its tail folded back before its level is set,
 * since the folded sound counts towards its loudness. Anything else is cut after its level is set,
 * since what counts as silence is judged at the final level.
 */
#include "soundbaker/Mixdown.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "soundbaker/Reverb.h"
#include "soundbaker/Synthesizer.h"

namespace soundbaker {
namespace {

constexpr float RecipeSeconds = 0.25f;
constexpr float PeakCeiling = 0.7f;
constexpr float Inaudible = 0.002f;
constexpr float FadeOutSeconds = 0.02f;

/// About as long as the ear takes to judge how loud something is.
constexpr float LoudnessWindowSeconds = 0.15f;

Samples Perform(const Track& track, float barSeconds) {
    Samples performance;
    std::map<std::pair<float, float>, Samples> played;  // A tune repeats a few notes many times.
    for (const Note& note : track.notes) {
        // Strength and gain are not part of the key, as they are applied when the samples are
        // added.
        Samples& samples = played[{note.frequency, note.length}];
        if (samples.empty()) samples = Synthesize(track.instrument, note.frequency, note.length * barSeconds);
        AddSamples(performance, samples, SampleCount(note.start * barSeconds), note.strength * track.gain);
    }
    return performance;
}

Channels Mix(const Sound& sound) {
    const bool stereo = std::ranges::any_of(sound.tracks, [](const Track& track) { return track.pan != 0; });
    Samples toReverb = Synthesize(sound.layers, 1, RecipeSeconds);
    // Each channel starts as a copy of the dry recipe, before any track joins it, and so the
    // recipe sits in the middle.
    Channels mix(stereo ? 2 : 1, toReverb);
    for (const Track& track : sound.tracks) {
        const Samples performance = Perform(track, sound.barSeconds);
        AddSamples(toReverb, performance, 0, track.reverb);
        // The squares of the two gains sum to 2, so panning keeps the power: a pan of 0.5 gives
        // 0.71 and 1.22.
        AddSamples(mix[0], performance, 0, std::sqrt(1 - track.pan));
        if (stereo) AddSamples(mix[1], performance, 0, std::sqrt(1 + track.pan));
    }
    if (sound.reverb > 0)
        for (size_t channel = 0; channel < mix.size(); ++channel)
            AddSamples(mix[channel], Reverberate(toReverb, channel), 0, sound.reverb);
    return mix;
}

/// What still rings at the end of a loop is heard over its beginning, so the seam is like any other bar line.
void WrapAround(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

float LoudestMoment(const Samples& samples) {
    const size_t window = SampleCount(LoudnessWindowSeconds);
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A running sum over the last 6615 samples. A sound shorter than that is still divided by
        // the whole window, so a steady level a quarter as long measures half as loud.
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / window));
}

void SetLoudness(Channels& mix, float decibels) {
    float peak = 0, loudest = 0;
    for (const Samples& samples : mix) {
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        loudest = std::max(loudest, LoudestMoment(samples));
    }
    if (peak == 0) throw std::runtime_error("nothing can be heard");
    // Both channels share one gain, to keep their balance. At -18 dB the target is 0.126, so a
    // loudest moment of 0.25 asks for 0.5; a peak of 1.6 would allow only 0.44.
    const float gain = std::min(std::pow(10.0f, decibels / 20) / loudest, PeakCeiling / peak);
    for (Samples& samples : mix)
        for (float& sample : samples) sample *= gain;
}

void CutSilentEnd(Channels& mix) {
    size_t length = 0;
    for (const Samples& samples : mix)
        for (size_t i = length; i < samples.size(); ++i)
            if (std::abs(samples[i]) > Inaudible) length = i + 1;
    const size_t fade = SampleCount(FadeOutSeconds);
    for (Samples& samples : mix) {
        samples.resize(length + fade);
        for (size_t i = 0; i < fade; ++i) samples[length + i] *= 1 - static_cast<float>(i) / fade;
    }
}

}  // namespace

Channels MixDown(const Sound& sound) {
    Channels mix = Mix(sound);
    if (sound.loop)
        for (Samples& samples : mix) WrapAround(samples, SampleCount(sound.bars * sound.barSeconds));
    SetLoudness(mix, sound.loudness);
    if (!sound.loop) CutSilentEnd(mix);
    return mix;
}

}  // namespace soundbaker
