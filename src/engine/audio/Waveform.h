#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// The samples of a 16-bit mono or stereo WAV file, seen in place: the file's bytes must outlive it.
class Waveform {
public:
    /// Throws when the bytes are anything else.
    explicit Waveform(std::string_view file);

    int SampleRate() const { return sampleRate; }
    size_t FrameCount() const;
    float Seconds() const;
    /// Left and right interleaved; a mono file gives the same on both.
    std::vector<int16_t> Stereo(bool backwards = false) const;

private:
    void ReadFormat(std::string_view chunk);

    std::string_view data;
    size_t channels = 0;
    int sampleRate = 0;
};

}  // namespace engine
