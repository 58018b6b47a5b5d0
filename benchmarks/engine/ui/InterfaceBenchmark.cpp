#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"
#include "support/MeasureFrames.h"

namespace engine {
namespace {

constexpr float FrameSeconds = 1.0f / 60;

/// One busy page that shows, over others that wait at alpha 0 as the game's closed windows do.
void OpenPages(int hidden) {
    Assets::Provide("Templates/Screen.yaml", "Canvas:");
    const Ref<Transform> canvas = Instantiate(Templates::Named("Screen"))->transform;
    for (int index = 0; index <= hidden; ++index) {
        const Ref<SceneObject> page = Instantiate(Templates::Named("Gallery/Surfaces"), canvas);
        page->Add<CanvasGroup>()->alpha = index == hidden ? 1 : 0;
        page->SetActive(true);
    }
}

void ArrangeAndGatherPage(benchmark::State& state) {
    Engine engine;
    OpenPages(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine.Step(FrameSeconds);
        benchmark::DoNotOptimize(&Ui::Gather());
    }
}
BENCHMARK(ArrangeAndGatherPage)->ArgName("hidden")->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);

void DrawPage(benchmark::State& state) {
    const auto window = Window::OpenOffscreen(Screen::DefaultWindowSize);
    Engine engine;
    OpenPages(0);
    MeasureFrames(state, engine, FrameSeconds);
}
BENCHMARK(DrawPage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace engine
