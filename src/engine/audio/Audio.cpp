#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/base/DeveloperMode.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Application.h"
#include "engine/platform/MutedStandardError.h"

namespace engine {
namespace {

PerRun<std::optional<AudioDevice>> device;

AudioDevice& Open(AudioDevice::Output output) {
    AudioDevice& opened = device->emplace(output);
    // No frames run in the background, so the sources' time stands still and their voices must too.
    Application::OnPause.Add([&opened](bool paused) { opened.SetPaused(paused); });
    return opened;
}

}  // namespace

void Audio::OpenSpeakers() {
    try {
        // The sound libraries print a page of their own for each output that they try in vain.
        std::optional<MutedStandardError> muted;
        if (!DeveloperMode::IsOn()) muted.emplace();
        Open(AudioDevice::Output::Speakers);
    } catch (const std::runtime_error& error) {
        Log::Warning("{}, so the game is silent", error.what());
        return;
    }
    // Loading a tune when it is first played would drop a frame.
    for (const std::string& name : AudioClip::AllNames()) Device()->Prepare(AudioClip::Find(name));
}

AudioDevice& Audio::OpenLoopback() {
    return Open(AudioDevice::Output::Loopback);
}

AudioDevice* Audio::Device() {
    return *device ? &**device : nullptr;
}

}  // namespace engine
