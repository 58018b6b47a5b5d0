#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/paint/Painter.h"
#include "engine/render/text/TextLayout.h"

namespace engine {
namespace {

constexpr std::string_view Sentence = "Arrows deal <color=#FFD040>+25%</color> damage and pierce one more enemy";
constexpr Vec2 Box{480, 120};

void ArrangeWrappedText(benchmark::State& state) {
    const Engine engine;
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Arrange(Sentence, {.size = 44, .minSize = 30}, Box));
}
BENCHMARK(ArrangeWrappedText)->Unit(benchmark::kMicrosecond);

void PaintDimmedScreenOfText(benchmark::State& state) {
    const auto window = Window::OpenOffscreen(Screen::DefaultWindowSize);
    const Engine engine;
    const TextLayout text = TextLayout::Arrange(Sentence, {.size = 32}, Box);
    const auto paint = [&, &painter = Painter::Shared()] {
        Gpu::BeginFrame();
        painter.BeginCanvas();
        painter.Draw({}, {{0, 0}, Screen::Size()}, Color::Grey.WithAlpha(0.5f));
        for (int row = 0; row < 12; ++row)
            painter.DrawText(text, {300, row * 150}, {.outline = 0.09f, .shadow = 0.07f});
        painter.End();
        Gpu::Finish();
    };
    paint();
    for (auto _ : state) paint();
    state.counters["drawCalls"] = Gpu::FrameStatistics().drawCalls;
}
BENCHMARK(PaintDimmedScreenOfText)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
