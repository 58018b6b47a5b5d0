#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// An OpenAL device: it keeps the clips' samples and lends out the voices that play them.
class AudioDevice {
public:
    enum class Output { Speakers, Loopback };
    enum class Voice : std::uint32_t {};

    struct VoiceSettings {
        float volume = 1;
        /// Negative plays backwards, which only takes effect when the voice starts.
        float pitch = 1;
        bool loop = false;
    };

    static constexpr int LoopbackRate = 44100;
    static constexpr std::size_t MostVoices = 64;

    /// Throws when the output cannot be opened.
    explicit AudioDevice(Output output);
    ~AudioDevice();

    /// Loads a clip ahead of its first use.
    void Prepare(const AudioClip& clip) { BufferOf(clip, false); }

    /// Plays from `position` seconds into the clip. None while every voice is busy.
    std::optional<Voice> Start(const AudioClip& clip, float position, const VoiceSettings& settings);
    void Adjust(Voice voice, const VoiceSettings& settings);
    /// Gives the voice back, silenced.
    void Stop(Voice voice);
    /// Gives the voice back once it has played to the end of its clip.
    void Release(Voice voice);

    /// Holds all voices where they are.
    void SetPaused(bool paused);
    /// The next frames of a loopback device's mix, left and right interleaved.
    std::vector<float> Render(int frames);

private:
    struct Connection;

    std::uint32_t BufferOf(const AudioClip& clip, bool backwards);
    std::optional<Voice> TakeVoice();

    std::unique_ptr<Connection> connection;
    std::map<std::pair<std::string, bool>, std::uint32_t> buffers;
    std::vector<std::uint32_t> sources;
    std::vector<std::uint32_t> returned;
};

}  // namespace engine
