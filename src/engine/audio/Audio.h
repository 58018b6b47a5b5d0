#pragma once

namespace engine {

class AudioDevice;

/// Where this run's sound goes. Until something is opened it goes nowhere, and sources keep their time all the same.
/// A run opens at most one output.
class Audio {
public:
    /// Without speakers this only logs a warning.
    static void OpenSpeakers();
    /// An output that a test listens to with `AudioDevice::Render`.
    static AudioDevice& OpenLoopback();
    /// Null in a silent run.
    static AudioDevice* Device();
};

}  // namespace engine
