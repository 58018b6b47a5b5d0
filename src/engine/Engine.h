#pragma once

#include <cstdint>
#include <optional>

namespace engine {

struct EngineSettings {
    std::uint64_t seed = 0;
    /// With a value, the wall clock starts there and moves with the frames instead of following the device.
    std::optional<double> simulatedUtc;
    bool developerMode = false;
};

/// One run of the engine. There is one at a time; when it ends, its scenes and then all static state go with it.
class Engine {
public:
    explicit Engine(const EngineSettings& settings = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Simulates one frame of this many real seconds. It draws nothing.
    void Step(float seconds);
    /// Draws the present state into the window. It never changes how a run goes.
    void Draw();
};

}  // namespace engine
