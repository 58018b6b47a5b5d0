#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace engine {
namespace {

PerRun<std::optional<AudioDevice>> device;

}  // namespace

void Audio::OpenSpeakers() {
    try {
        device->emplace(AudioDevice::Output::Speakers);
    } catch (const std::runtime_error& error) {
        Log::Warning("{}, so the game is silent", error.what());
        return;
    }
    // Loading a tune when it is first played would drop a frame.
    for (const std::string& name : AudioClip::AllNames()) Device()->Prepare(AudioClip::Find(name));
}

AudioDevice& Audio::OpenLoopback() {
    return device->emplace(AudioDevice::Output::Loopback);
}

AudioDevice* Audio::Device() {
    return *device ? &**device : nullptr;
}

}  // namespace engine
