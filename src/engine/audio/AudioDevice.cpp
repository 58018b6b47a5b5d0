/*
 * Plays clips through OpenAL, to the speakers or into a mix that `Render` pulls. `Start` finds or
 * fills the clip's buffer, takes a voice, sets it up and plays it. The caller may then adjust the
 * voice, and gives it back once, by `Stop` or `Release`; given back twice, it could be lent to two
 * sounds at a time. Sources are made on demand and reused by way of `returned`.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/Waveform.h"

namespace engine {
namespace {

constexpr int Channels = 2;

ALuint SourceOf(AudioDevice::Voice voice) {
    return static_cast<ALuint>(voice);
}

bool IsSilent(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}

std::vector<ALCint> AttributesOf(AudioDevice::Output output) {
    // The limiter keeps a crowded battle from clipping.
    std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    // A loopback device has no hardware to take a format from, so it must be told one. `Render`
    // counts on these interleaved stereo floats.
    if (output == AudioDevice::Output::Loopback) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, AudioDevice::LoopbackRate, ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    // OpenAL reads the attributes up to a zero.
    attributes.push_back(0);
    return attributes;
}

}  // namespace

// Members are destroyed in reverse order, so the context goes before the device it was created on.
// Keep them in this order.
struct AudioDevice::Connection {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, &alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, &alcDestroyContext};
};

AudioDevice::AudioDevice(Output output) : connection(std::make_unique<Connection>()) {
    auto& [device, context] = *connection;
    device.reset(output == Output::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (device) context.reset(alcCreateContext(device.get(), AttributesOf(output).data()));
    // A device that did not open leaves the context null, so this check covers every step. The
    // throw also closes whatever was opened.
    if (!context || !alcMakeContextCurrent(context.get())) throw std::runtime_error("There is no audio device");
}

AudioDevice::~AudioDevice() {
    // Sources go first because OpenAL does not delete a buffer that a source still uses. Both
    // deletions need the context to be current, so it is let go last.
    alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

std::optional<AudioDevice::Voice> AudioDevice::Start(const AudioClip& clip, float position,
                                                     const VoiceSettings& settings) {
    const bool backwards = settings.pitch < 0;
    // Loading may throw, so it comes before a voice is taken. The other way round, that voice
    // would be lost to later sounds.
    const ALuint buffer = BufferOf(clip, backwards);
    const std::optional<Voice> voice = TakeVoice();
    if (!voice) return std::nullopt;

    const ALuint source = SourceOf(*voice);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // The backwards buffer holds the frames in reverse, so its offset counts from the other end:
    // 0.5 s into a 2 s clip lies at 1.5 s.
    alSourcef(source, AL_SEC_OFFSET, backwards ? clip.Length() - position : position);
    Adjust(*voice, settings);
    alSourcePlay(source);
    return voice;
}

void AudioDevice::Adjust(Voice voice, const VoiceSettings& settings) {
    alSourcef(SourceOf(voice), AL_GAIN, std::max(settings.volume, 0.0f));
    // OpenAL accepts no negative pitch. The direction was settled by the choice of buffer in
    // `Start`.
    alSourcef(SourceOf(voice), AL_PITCH, std::abs(settings.pitch));
    alSourcei(SourceOf(voice), AL_LOOPING, settings.loop);
}

void AudioDevice::Stop(Voice voice) {
    alSourceStop(SourceOf(voice));
    Release(voice);
}

void AudioDevice::Release(Voice voice) {
    // A source that still looped would never fall silent, and `TakeVoice` could not lend it again.
    alSourcei(SourceOf(voice), AL_LOOPING, AL_FALSE);
    returned.push_back(SourceOf(voice));
}

void AudioDevice::SetPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(connection->device.get());
}

std::vector<float> AudioDevice::Render(int frames) {
    std::vector<float> samples(static_cast<std::size_t>(frames) * Channels);
    alcRenderSamplesSOFT(connection->device.get(), samples.data(), frames);
    return samples;
}

std::uint32_t AudioDevice::BufferOf(const AudioClip& clip, bool backwards) {
    // A new entry starts at 0, a name that OpenAL gives to no generated buffer, so 0 means not
    // loaded yet. If loading throws, the entry stays 0 and the next call tries again.
    ALuint& buffer = buffers[{clip.Name(), backwards}];
    if (buffer != 0) return buffer;

    // Mono is widened because OpenAL would place it in a room, and so play it quieter than stereo.
    const std::string file = clip.ReadFile();
    const Waveform waveform(file);
    const std::vector<std::int16_t> samples = waveform.Stereo(backwards);
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof samples[0]),
                 waveform.SampleRate());
    return buffer;
}

std::optional<AudioDevice::Voice> AudioDevice::TakeVoice() {
    ALuint source = 0;
    // A released voice may still be playing its last moments, so only one that has fallen silent
    // is taken.
    if (const auto silent = std::ranges::find_if(returned, IsSilent); silent != returned.end()) {
        source = *silent;
        returned.erase(silent);
        return Voice{source};
    }
    if (sources.size() == MostVoices) return std::nullopt;
    alGenSources(1, &source);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    sources.push_back(source);
    return Voice{source};
}

}  // namespace engine
