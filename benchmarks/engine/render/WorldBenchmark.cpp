#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderQuality.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "support/MeasureFrames.h"

namespace engine {
namespace {

constexpr float FrameSeconds = 1.0f / 60;
constexpr int Files = 6;
constexpr Vec2 Spacing{1.2f, 2};

constexpr const char* Field = R"(
/Camera: {position: [0, 24, -15], rotation: [46, 0, 0], Camera: {}}
/Scenery: {ModelRenderer: {model: Scenery/Clearing}}
/Hud:
  Canvas:
  /Gold: {from: Kit/Chip, RectTransform: {anchor: TopLeft, at: [50, -40]}, /Label: {Text: {text: "12480"}}}
  /Gems: {from: Kit/Chip, RectTransform: {anchor: TopLeft, at: [360, -40]}, /Label: {Text: {text: "350"}}}
  /Pause: {from: Kit/ButtonRound, RectTransform: {anchor: TopRight, at: [-30, -20]}}
  /Experience: {from: Kit/Bar, RectTransform: {anchor: Top, at: [0, -160], size: [900, 56]}, /Label: {Text: {text: Level 7}}}
  /Quest:
    from: Kit/Panel
    RectTransform: {anchor: Bottom, at: [0, 30], size: [1000, 200]}
    /Claim: {from: Kit/ButtonGo, /Label: {Text: {text: Claim}}}
)";

constexpr const char* Soldier = R"(
ModelRenderer: {model: Units/Swordsman}
Animator: {rig: Humanoid}
Outline:
/Bar: {position: [0, 2.3, 0], WorldSprite: {size: [0.96, 0.16], color: "#A8FE38", facing: Camera, onTop: true}}
/Health: {position: [0, 2.7, 0], WorldText: {text: "120", fontSize: 4, facing: Camera, onTop: true}}
/Dust: {ParticleEmitter: {sprite: Effects/Dot, rate: 8, loop: true, size: 0.3, sizes: [1, 0], motion: {speed: 1}}}
)";

/// Half of them walk and half fight, all in view and none in step.
void Muster(Engine& engine, int count) {
    Assets::Provide("Scenes/Field.yaml", Field);
    Assets::Provide("Templates/Soldier.yaml", Soldier);
    Scenes::LoadNow("Field");
    for (int index = 0; index < count; ++index) {
        const Vec2 place = Vec2(index % Files - (Files - 1) / 2.0f, index / Files) * Spacing;
        const Placement placement{{place.x, 0, place.y}, FromYaw(index % 4 < 2 ? 0 : 180)};
        const Ref<SceneObject> soldier = Instantiate(Templates::Named("Soldier"), {}, placement);
        soldier->Get<Animator>()->SetBool(index % 2 ? "Move" : "Attack", true);
        engine.Step(FrameSeconds);
    }
}

/// A whole frame at 540 x 960, with scenery, shadows, health bars and a HUD, until its last pixel is filled. Without
/// multisampling, 60 figures should take a software rasteriser no more than 16 ms and 40 draw calls.
void DrawBattle(benchmark::State& state) {
    const auto window = Window::OpenOffscreen(Screen::DefaultWindowSize);
    Engine engine;
    RenderQuality::Current().samples = static_cast<int>(state.range(1));
    Muster(engine, static_cast<int>(state.range(0)));
    MeasureFrames(state, engine, FrameSeconds);
}
BENCHMARK(DrawBattle)
    ->ArgNames({"figures", "samples"})
    ->Args({1, 1})
    ->Args({60, 1})
    ->Args({60, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace engine
