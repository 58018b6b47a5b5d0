#pragma once

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace soundbaker {

constexpr int SampleRate = 44100;

enum class Wave { Sine, Triangle, Saw, Square, Noise, String };

/// Frequencies passed through at even intervals. A single one stands still; none means "not used".
using Sweep = std::vector<float>;

struct Wobble {
    float rate = 0;
    float depth = 0;
};

/// Frequency modulation, which gives bells and metal their clang.
struct Clang {
    float ratio = 1;
    float depth = 0;
    float decay = 1;
};

/// Each repeat multiplies the pitch and the gain of the one before it.
struct Repeat {
    int times = 1;
    float every = 0;
    float pitch = 1;
    float gain = 1;
};

/// One oscillator with its envelope and filters. Times are in seconds.
struct Layer {
    Wave wave = Wave::Sine;
    Sweep pitch{1};  ///< In multiples of the note, which for recipes and drums is 1 Hz.
    float gain = 1;
    float at = 0;
    std::optional<float> length;  ///< That of the note when absent.
    std::optional<float> glide;   ///< How long the sweeps take; the whole length when absent.
    float attack = 0.004f;
    std::optional<float> decay;  ///< The time to fall 40 dB towards `sustain`.
    float sustain = 0;
    float release = 0.03f;
    float detune = 0;  ///< Cents to two more oscillators, one above and one below.
    Wobble vibrato;
    Wobble tremolo;
    Clang clang;
    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    float resonance = 0.707f;
    Repeat repeat;
};

using Instrument = std::vector<Layer>;
using Instruments = std::map<std::string, Instrument>;

/// Start and length count bars.
struct Note {
    float frequency = 1;
    float start = 0;
    float length = 0;
    float strength = 1;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 1;
    float pan = 0;
    float reverb = 1;  ///< Its share of the sound's reverb.
};

/// What one file in assets/Sounds describes: a recipe (`layers`), a score (`tracks`) or both.
struct Sound {
    Instrument layers;
    std::vector<Track> tracks;
    float barSeconds = 2;
    int bars = 0;
    bool loop = false;
    float loudness = -18;  ///< Decibels below full scale of its loudest moment.
    float reverb = 0;
};

using Samples = std::vector<float>;
using Channels = std::vector<Samples>;

inline size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::llround(static_cast<double>(seconds) * SampleRate));
}

}  // namespace soundbaker
