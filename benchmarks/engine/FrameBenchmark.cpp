#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/base/Faults.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

constexpr float FrameSeconds = 1.0f / 60;
constexpr int WarmUpFrames = 120;
constexpr int Files = 12;
constexpr float FieldLength = 30;

constexpr const char* Field = R"(
/Ground:
  layer: Ground
  BoxCollider: {center: [0, -0.5, 15], size: [40, 1, 60]}
  NavSurface: {center: [0, 0, 15], size: [14, 10, 32]}
)";

constexpr const char* Soldier = R"(
NavAgent: {speed: 2}
/View: {Animator: {rig: Humanoid}}
/Hit: {layer: Unit, CapsuleCollider: {center: [0, 1, 0], radius: 0.4, height: 2}}
/Search: {layer: Search, SphereCollider: {isTrigger: true, radius: 15}}
)";

/// Walks up and down the field for ever, through the others, and counts who is in its search sphere.
class Patrol : public Component {
    void OnCreate() override {
        agent = object->Get<NavAgent>();
        const auto search = transform->Find("Search")->object->Get<Collider>();
        search->OnEnter.Add(this, [this] { ++inSight; });
        search->OnExit.Add(this, [this] { --inSight; });
        object->GetInChildren<Animator>()->SetBool("Move", true);
    }

    void OnUpdate() override {
        constexpr float CloseEnough = 3;
        const Vec3 position = transform->Position();
        if (const auto goal = agent->Destination(); goal && Distance(*goal, position) > CloseEnough) return;
        agent->SetDestination({position.x, 0, position.z < FieldLength / 2 ? FieldLength : 0});
    }

    Ref<NavAgent> agent;
    int inSight = 0;
};

void LoadField() {
    Assets::Provide("Scenes/Field.yaml", Field);
    Scenes::LoadNow("Field");
}

void FrameOfAgents(benchmark::State& state) {
    Engine engine;
    LoadField();
    Assets::Provide("Templates/Soldier.yaml", Soldier);
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        const Vec3 place{float(i % Files) - Files / 2, 0, FieldLength * float(i) / float(count)};
        Instantiate(Templates::Named("Soldier"), {}, Placement{place})->Add<Patrol>();
    }

    for (int frame = 0; frame < WarmUpFrames; ++frame) engine.Step(FrameSeconds);
    for (auto _ : state) engine.Step(FrameSeconds);
    if (Faults::Count() > 0) state.SkipWithError(Faults::First().c_str());
}
BENCHMARK(FrameOfAgents)->Arg(0)->Arg(30)->Arg(200)->Arg(400)->Iterations(1800)->Unit(benchmark::kMillisecond);

void BakeNavigationMesh(benchmark::State& state) {
    Engine engine;
    LoadField();
    const auto surface = Scenes::Find<NavSurface>();
    for (auto _ : state) {
        surface->SetEnabled(false);
        surface->SetEnabled(true);
    }
}
BENCHMARK(BakeNavigationMesh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
