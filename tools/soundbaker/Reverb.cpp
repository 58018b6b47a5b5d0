/*
 * Simulates the echoes of a room. Reverberate lengthens the sound by the ring time, sums several
 * echo loops side by side and then runs the sum through the diffusers in turn, which blur it
 * without favouring any pitch.
 */
#include "soundbaker/Reverb.h"

#include <cmath>

namespace soundbaker {
namespace {

constexpr float RingSeconds = 1.3f;  // To fall by 60 dB.
constexpr float Dullness = 0.45f;
constexpr float EchoGain = 0.16f;
constexpr float Diffusion = 0.6f;

// Primes, so that no two echoes keep falling on each other.
constexpr size_t EchoDelays[] = {1153, 1289, 1427, 1583, 1741, 1901, 2063};
constexpr size_t DiffusionDelays[] = {601, 353, 149};
constexpr size_t ChannelSpread = 38;

void AddEcho(Samples& wet, const Samples& dry, size_t delay) {
    // Each trip round the line loses just enough for echoes of any delay to fall by 60 dB in the
    // same time; 1153 samples give about 0.87.
    const float feedback = std::pow(0.001f, delay / (RingSeconds * SampleRate));
    Samples line(delay);
    float dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        float& slot = line[i % delay];
        // Averaging with earlier output takes away treble on every trip, so high tones die sooner.
        dulled = slot + (dulled - slot) * Dullness;
        slot = dry[i] + dulled * feedback;
        wet[i] += dulled * EchoGain;
    }
}

void Diffuse(Samples& samples, size_t delay) {
    Samples line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        float& slot = line[i % delay];
        const float fed = samples[i] + slot * Diffusion;
        samples[i] = slot - fed * Diffusion;
        slot = fed;
    }
}

}  // namespace

Samples Reverberate(Samples dry, size_t channel) {
    dry.resize(dry.size() + SampleCount(RingSeconds));
    Samples wet(dry.size());
    for (const size_t delay : EchoDelays) AddEcho(wet, dry, delay + channel * ChannelSpread);
    for (const size_t delay : DiffusionDelays) Diffuse(wet, delay + channel * ChannelSpread);
    return wet;
}

}  // namespace soundbaker
