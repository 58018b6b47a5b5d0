/*
 * Renders one note of an instrument as samples. Synthesize makes a fresh Voice for every playing
 * of every layer and mixes the results into one buffer with AddSamples. A Voice fills its own
 * buffer with oscillators, noise or a plucked string, sends it through the filters in series and
 * applies the envelope last. One random generator serves the whole note, so the order of the
 * playings decides which noise each one gets.
 */
#include "soundbaker/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>

namespace soundbaker {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float SampleSeconds = 1.0f / SampleRate;
// Stays below half the sample rate, where the tangent in Filter would run to infinity and then
// change sign.
constexpr float HighestFrequency = 0.45f * SampleRate;
constexpr float Semitone = 1.0f / 12;
constexpr float Cent = Semitone / 100;

/// Sweeps and vibrato move slowly, so they are worked out once in this many samples.
constexpr size_t ControlInterval = 16;

/// The raw numbers of this generator are the same everywhere, which those of the standard distributions are not.
using Generator = std::minstd_rand;

float Noise(Generator& generator) {
    return static_cast<float>(generator()) / static_cast<float>(Generator::max()) * 2 - 1;
}

float Sine(float turns) {
    return std::sin(2 * Pi * turns);
}

float Fraction(float value) {
    return value - std::floor(value);
}

/// Falls from 1 by 40 dB in every `decay` seconds.
float Decay(float time, float decay) {
    return std::exp(-2 * std::numbers::ln10_v<float> * time / decay);
}

float SmoothRise(float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The points are evenly spaced over progress 0 to 1 and joined by equal ratios: halfway from 100
// to 400 is 200. Past the end the last point holds. Needs at least one point, and none may be
// zero.
float SweepAt(const Sweep& sweep, float progress) {
    const float place = std::min(progress, 1.0f) * (sweep.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= sweep.size()) return sweep.back();
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], place - index);
}

/// Falling, to be in phase with the sine. Its jump is rounded off, which keeps high notes from aliasing.
float Saw(float phase, float step) {
    // Both corrections reach only one step to either side of the jump and bring the two ends
    // together at 0: at phase 0 this gives 1 - 1 = 0.
    const float after = std::max(0.0f, 1 - phase / step);
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    return 1 - 2 * phase - after * after + before * before;
}

float WaveAt(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Saw: return Saw(phase, step);
        // Two saws half a turn apart leave a flat line: at phase 0.25 it is 0.5 - (-0.5) = 1, and
        // at 0.75 it is -1.
        case Wave::Square: return Saw(phase, step) - Saw(Fraction(phase + 0.5f), step);
        default: return Sine(phase);
    }
}

/// One playing of a layer.
class Voice {
public:
    Voice(const Layer& layer, float frequency, float noteSeconds)
        : layer(layer),
          frequency(frequency),
          held(layer.length.value_or(noteSeconds)),
          glide(layer.glide.value_or(held)),
          samples(SampleCount(held + layer.release)) {}

    // Moves the buffer out, so a voice can be rendered only once. The envelope comes after the
    // filters so that it also fades whatever they still ring with.
    Samples Render(Generator& generator) && {
        Excite(generator);
        Filter(layer.lowpass, &Bands::low);
        Filter(layer.highpass, &Bands::high);
        Filter(layer.bandpass, &Bands::band);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] *= Envelope(i * SampleSeconds);
        return std::move(samples);
    }

private:
    struct Bands {
        float low, band, high;
    };

    void Excite(Generator& generator) {
        if (layer.wave == Wave::Noise) {
            for (float& sample : samples) sample = Noise(generator);
        } else if (layer.wave == Wave::String) {
            Pluck(generator);
        } else if (layer.detune == 0) {
            Oscillate(0, 0, 1);
        } else {
            // The three start at different phases so that they do not begin as one louder wave.
            // Their gains add up to 1.5, so peaks can go above 1.
            Oscillate(0, 0, 0.7f);
            Oscillate(layer.detune, 0.21f, 0.4f);
            Oscillate(-layer.detune, 0.87f, 0.4f);
        }
    }

    void Oscillate(float cents, float phase, float gain) {
        float step = 0;
        float clangPhase = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            const float time = i * SampleSeconds;
            if (i % ControlInterval == 0) step = FrequencyAt(time, cents) * SampleSeconds;
            // The depth is in radians and is divided by a full turn, because phases here are
            // counted in turns.
            const float bend = layer.clang.depth == 0
                                   ? 0
                                   : layer.clang.depth / (2 * Pi) * Decay(time, layer.clang.decay) * Sine(clangPhase);
            samples[i] += gain * WaveAt(layer.wave, Fraction(phase + bend), step);
            // Adding up steps, rather than multiplying time by frequency, keeps the wave unbroken
            // when the frequency moves.
            phase = Fraction(phase + step);
            clangPhase = Fraction(clangPhase + step * layer.clang.ratio);
        }
    }

    float FrequencyAt(float time, float cents) const {
        // Counted in octaves, so exp2 gives the factor: 1200 cents make 1 octave and double the
        // frequency.
        const float octaves = cents * Cent + layer.vibrato.depth * Semitone * Sine(layer.vibrato.rate * time);
        return std::min(frequency * SweepAt(layer.pitch, time / glide) * std::exp2(octaves), HighestFrequency);
    }

    /// One rough period, fed back through a mild low-pass: its overtones die first, as a real string's do.
    void Pluck(Generator& generator) {
        constexpr float Roughness = 0.5f;
        // The pitch is taken once at the start, so sweeps and vibrato do not move a string. For a
        // period of 100.7 samples the delay is 100.2: whole is 100 and 0.2 is left to the
        // interpolation below.
        const float delay = SampleRate / FrequencyAt(0, 0) - 0.5f;  // Averaging two samples adds the half.
        const auto whole = static_cast<size_t>(delay);
        // The loop below reads back as far as whole + 2 samples, so that many must exist first; a
        // very short voice may have fewer.
        const size_t period = std::min(whole + 2, samples.size());
        for (size_t i = 0; i < period; ++i) samples[i] = Sine(i / delay) + Roughness * Noise(generator);
        // The averaging passes a constant offset at full strength, so it would never die away
        // unless removed here.
        const float offset = std::accumulate(samples.begin(), samples.begin() + period, 0.0f) / period;
        for (size_t i = 0; i < period; ++i) samples[i] -= offset;
        for (size_t i = period; i < samples.size(); ++i) {
            const float* past = &samples[i - whole];
            samples[i] = std::lerp(past[0] + past[-1], past[-1] + past[-2], delay - whole) / 2;
        }
    }

    /// A state-variable filter, which stays stable however fast its cut-off moves.
    void Filter(const Sweep& cutoff, float Bands::*output) {
        if (cutoff.empty()) return;
        const float damping = 1 / layer.resonance;
        float tuning = 0, bandState = 0, lowState = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            if (i % ControlInterval == 0) {
                const float hertz = std::min(SweepAt(cutoff, i * SampleSeconds / glide), HighestFrequency);
                tuning = std::tan(Pi * hertz * SampleSeconds);
            }
            Bands bands;
            // Solves high = sample - damping * band - low for the current sample, with band and
            // low written out through high, so the feedback needs no delay of one sample.
            bands.high = (samples[i] - (damping + tuning) * bandState - lowState) / (1 + tuning * (damping + tuning));
            bands.band = tuning * bands.high + bandState;
            bands.low = tuning * bands.band + lowState;
            // The states carry each integrator over to the next sample and must be updated after
            // all three bands are known.
            bandState = 2 * bands.band - bandState;
            lowState = 2 * bands.low - lowState;
            samples[i] = bands.*output;
        }
    }

    float Envelope(float time) const {
        // Multiplying both curves lets a note shorter than its attack fade from the level it has
        // reached, without a jump.
        float level = SmoothRise(time / layer.attack) * (1 - SmoothRise((time - held) / layer.release));
        // Starts at 1 when the attack ends, so the level joins smoothly, and then sinks towards
        // sustain.
        if (layer.decay && time > layer.attack)
            level *= std::lerp(layer.sustain, 1.0f, Decay(time - layer.attack, *layer.decay));
        // Swings between 1 - depth and 1, so tremolo only ever lowers the level.
        if (layer.tremolo.depth != 0) level *= 1 - layer.tremolo.depth * (1 - Sine(layer.tremolo.rate * time)) / 2;
        return level;
    }

    const Layer& layer;
    const float frequency;
    // The order of these fields matters: glide and samples are initialised from held.
    const float held;
    const float glide;
    Samples samples;
};

}  // namespace

Samples Synthesize(const Instrument& instrument, float frequency, float seconds) {
    // Starts from the default seed for each note, so the same arguments give the same noise.
    Generator generator;
    Samples note;
    for (const Layer& layer : instrument) {
        const Repeat& repeat = layer.repeat;
        // Pitch and gain are factors per turn: with pitch 2 and gain 0.5, the third playing has 4
        // times the frequency and a quarter of the gain.
        for (float turn = 0; turn < repeat.times; ++turn) {
            const Samples voice = Voice(layer, frequency * std::pow(repeat.pitch, turn), seconds).Render(generator);
            AddSamples(note, voice, SampleCount(layer.at + turn * repeat.every),
                       layer.gain * std::pow(repeat.gain, turn));
        }
    }
    return note;
}

void AddSamples(Samples& target, const Samples& source, size_t offset, float gain) {
    // Only ever lengthens the target, so a short source leaves a longer tail in place.
    target.resize(std::max(target.size(), offset + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

}  // namespace soundbaker
