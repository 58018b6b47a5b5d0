/*
 * Starts a run, moves it on frame by frame and ends it. Step sets the clock, input and time first,
 * since everything after them reads the new frame. Scene requests, UI input and the fixed steps
 * follow, then updates, tweens, routines, animators and navigation, and at the end late updates,
 * destruction and UI layout. Draw works from the state that Step left.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/base/DeveloperMode.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/render/WorldRenderer.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PaintList.h"
#include "engine/ui/Ui.h"

namespace engine {

Engine::Engine(const EngineSettings& settings) {
    Random::Generator() = RandomGenerator(settings.seed);
    DeveloperMode::Set(settings.developerMode);
    if (settings.simulatedUtc) Clock::Simulate(*settings.simulatedUtc);
}

Engine::~Engine() {
    // The scenes go first, so that components still find per-run state while they are being
    // destroyed.
    Scenes::DestroyEverything();
    RunState::EndRun();
}

void Engine::Step(float seconds) {
    Clock::Advance(seconds);
    Input::BeginFrame();
    Time::BeginFrame(seconds);
    Scenes::RunRequests();
    Ui::HandleInput();

    // A frame may hold several fixed steps or none. Starts are run before each, because the step
    // before may have brought new components.
    while (Time::NextFixedStep()) {
        Lifecycle::RunStarts();
        Lifecycle::RunFixedUpdates();
        Physics::Step(Time::FixedStep);
    }

    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    // Tweens first, so that a routine waiting for one goes on in the frame in which it ends.
    Tweens::Advance(Time::Delta(), Time::RealDelta());
    Routines::Update();
    Animator::AdvanceAll(Time::Delta());
    Navigation::Update(Time::Delta());

    // Late updates follow the animation pass, so a BoneFollower reads the pose of this very frame.
    Lifecycle::RunStarts();
    Lifecycle::RunLateUpdates();
    Lifecycle::RunDestruction();
    Ui::Arrange();
}

void Engine::Draw() {
    Gpu::BeginFrame();
    const PaintList& canvases = Ui::Gather();
    if (!canvases.HidesWorld()) WorldRenderer::Draw();
    canvases.Paint();
}

}  // namespace engine
