#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A running engine with a fixed seed and a simulated clock. A fault that the test did not take fails it.
class EngineTest : public testing::Test {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    /// 2025-06-15 12:00 UTC.
    static constexpr double StartUtc = 1'749'988'800;

protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the run and begins another in the same process.
    virtual void Restart();
    void EndRun();

    void Step(int frames = 1, float seconds = FrameSeconds);
    /// Steps the frames that fill this much real time.
    void RunFor(float seconds);

    static void AddTemplate(const std::string& name, std::string yaml);
    static void AddScene(const std::string& name, std::string yaml);
    /// A live copy of the template written in `yaml`.
    Ref<SceneObject> Spawn(std::string yaml, Ref<Transform> parent = {});

    /// How many faults were counted since the last call.
    static int TakeFaults();

    /// Fresh for each test, and kept through `Restart`.
    DataFolder dataFolder = DataFolder::Temporary();
    /// What `Restart` starts the engine with.
    EngineSettings settings{.seed = 1, .simulatedUtc = StartUtc};
    std::optional<Engine> runningEngine;
    /// The error lines of the log.
    std::vector<std::string> errors;

private:
    int spawned = 0;
};

}  // namespace engine
