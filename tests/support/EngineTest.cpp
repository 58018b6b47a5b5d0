/*
 * Owns one engine at a time and moves it forward frame by frame under the control of the test.
 * Restart ends the current run, checks it for faults and starts the next with the same settings.
 * Templates and scenes are provided as assets by name, and Spawn combines that with making an
 * instance.
 */
#include "support/EngineTest.h"

#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Templates.h"

namespace engine {

EngineTest::EngineTest() {
    // A virtual call from a constructor does not reach an override in a derived class. Each
    // derived fixture therefore does its own start in its constructor and again in its Restart.
    EngineTest::Restart();
}

EngineTest::~EngineTest() {
    EndRun();
}

void EngineTest::Restart() {
    EndRun();
    runningEngine.emplace(settings);
    Log::SetEnabled(false);
    Log::OnLine.Add([this](LogLevel level, std::string_view line) {
        // The list is not cleared by a restart, so it gathers the errors of all runs of the test.
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
}

void EngineTest::EndRun() {
    if (!runningEngine) {
        RunState::EndRun();  // A test without an engine may have left state behind.
        return;
    }
    EXPECT_EQ(Faults::Count(), 0) << Faults::First();
    // The count was checked above, before the engine goes. Faults during its destruction come
    // later, so this listener finds them by the start of their log line.
    Log::OnLine.Add([](LogLevel, std::string_view line) { EXPECT_FALSE(line.starts_with("Fault:")) << line; });
    runningEngine.reset();
}

void EngineTest::Step(int frames, float seconds) {
    for (int frame = 0; frame < frames; ++frame) runningEngine->Step(seconds);
}

void EngineTest::RunFor(float seconds) {
    // Rounding matters because a 60th is not exact as a float: 0.3 seconds must give 18 frames,
    // not 17.
    Step(RoundToInt(seconds / FrameSeconds));
}

void EngineTest::AddTemplate(const std::string& name, std::string yaml) {
    Assets::Provide("Templates/" + name + ".yaml", std::move(yaml));
}

void EngineTest::AddScene(const std::string& name, std::string yaml) {
    Assets::Provide("Scenes/" + name + ".yaml", std::move(yaml));
}

Ref<SceneObject> EngineTest::Spawn(std::string yaml, Ref<Transform> parent) {
    // The counter goes on through restarts, so no two calls share a template name.
    const std::string name = fmt::format("Spawned{}", ++spawned);
    AddTemplate(name, std::move(yaml));
    return Instantiate(Templates::Named(name), parent);
}

int EngineTest::TakeFaults() {
    const int count = Faults::Count();
    // Clearing marks the faults as expected; any left over would fail the test in EndRun.
    Faults::Clear();
    return count;
}

}  // namespace engine
