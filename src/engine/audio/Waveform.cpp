/*
 * Walks the chunks of a WAV file once, keeping its format and a view of its samples, and decodes
 * them to stereo on request. A constructed waveform has a positive rate and at least one whole
 * frame, so the divisions in `FrameCount` and `Seconds` hold.
 */
#include "engine/audio/Waveform.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr size_t FileHeaderSize = 12;
constexpr size_t ChunkHeaderSize = 8;

template <class Number>
Number LittleEndian(std::string_view bytes, size_t offset) {
    uint32_t value = 0;
    // The bytes 34 12 give 0x1234 on any machine. Going through `uint8_t` keeps a byte above 0x7F
    // from spreading its sign into the higher bits.
    for (size_t i = 0; i < sizeof(Number); ++i) value |= uint32_t{static_cast<uint8_t>(bytes[offset + i])} << 8 * i;
    return static_cast<Number>(value);
}

}  // namespace

Waveform::Waveform(std::string_view file) {
    if (file.size() < FileHeaderSize || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE")
        throw std::runtime_error("not a WAV file");
    for (size_t at = FileHeaderSize; at + ChunkHeaderSize <= file.size();) {
        const size_t size = LittleEndian<uint32_t>(file, at + 4);
        const std::string_view name = file.substr(at, 4), chunk = file.substr(at + ChunkHeaderSize, size);
        // `substr` stops at the end of the file, so a chunk shorter than its stated size means
        // missing bytes.
        if (chunk.size() < size) throw std::runtime_error("the WAV file is cut off");
        if (name == "fmt ") ReadFormat(chunk);
        if (name == "data") data = chunk;
        // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += ChunkHeaderSize + size + size % 2;
    }
    // The rate must be tested first. Without a format chunk `channels` is 0 too, and `FrameCount`
    // would divide by it.
    if (sampleRate <= 0 || FrameCount() == 0) throw std::runtime_error("the WAV file holds no sound");
}

void Waveform::ReadFormat(std::string_view chunk) {
    constexpr size_t FormatSize = 16, Pcm = 1, BitsPerSample = 16;
    const auto field = [&](size_t offset) -> size_t { return LittleEndian<uint16_t>(chunk, offset); };
    if (chunk.size() < FormatSize || field(0) != Pcm || field(2) < 1 || field(2) > 2 || field(14) != BitsPerSample)
        throw std::runtime_error("the WAV file is not 16-bit mono or stereo");
    channels = field(2);
    sampleRate = LittleEndian<int32_t>(chunk, 4);
}

size_t Waveform::FrameCount() const {
    return data.size() / (channels * sizeof(int16_t));
}

float Waveform::Seconds() const {
    return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate);
}

std::vector<int16_t> Waveform::Stereo(bool backwards) const {
    const size_t frames = FrameCount();
    std::vector<int16_t> samples(frames * 2);
    for (size_t frame = 0; frame < frames; ++frame) {
        // Whole frames are reversed, so left stays left: of 3 stereo frames, the first one
        // backwards reads samples 4 and 5. In mono both indices are the same.
        const size_t left = (backwards ? frames - 1 - frame : frame) * channels, right = left + channels - 1;
        samples[frame * 2] = LittleEndian<int16_t>(data, left * sizeof(int16_t));
        samples[frame * 2 + 1] = LittleEndian<int16_t>(data, right * sizeof(int16_t));
    }
    return samples;
}

}  // namespace engine
