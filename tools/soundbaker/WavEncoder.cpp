/*
 * Builds a WAV file in memory: a header, then the samples of all channels interleaved frame by
 * frame. There must be at least one channel, and the first one sets the number of frames, so no
 * other may be shorter.
 */
#include "soundbaker/WavEncoder.h"

#include <cmath>
#include <cstdint>

namespace soundbaker {
namespace {

template <class Number>
void Put(std::string& bytes, size_t value) {
    // Lowest byte first, so 258 as two bytes becomes 2, 1. Negative samples keep their two's
    // complement bits.
    for (size_t i = 0; i < sizeof(Number); ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

std::string EncodeWav(const Channels& channels) {
    constexpr size_t HeaderAfterSize = 36, FormatSize = 16, Pcm = 1, BitsPerSample = 16;
    const size_t frames = channels.front().size();
    const size_t frameSize = channels.size() * sizeof(int16_t);

    std::string bytes = "RIFF";
    Put<uint32_t>(bytes, HeaderAfterSize + frames * frameSize);
    bytes += "WAVEfmt ";
    Put<uint32_t>(bytes, FormatSize);
    Put<uint16_t>(bytes, Pcm);
    Put<uint16_t>(bytes, channels.size());
    Put<uint32_t>(bytes, SampleRate);
    Put<uint32_t>(bytes, SampleRate * frameSize);
    Put<uint16_t>(bytes, frameSize);
    Put<uint16_t>(bytes, BitsPerSample);
    bytes += "data";
    Put<uint32_t>(bytes, frames * frameSize);
    for (size_t frame = 0; frame < frames; ++frame)
        for (const Samples& samples : channels) Put<int16_t>(bytes, std::lround(samples[frame] * INT16_MAX));
    return bytes;
}

}  // namespace soundbaker
