#pragma once

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/base/Faults.h"
#include "engine/render/gl/Gpu.h"

namespace engine {

/// Times whole frames until their last pixel is filled, after one that warms the atlas and the shaders.
inline void MeasureFrames(benchmark::State& state, Engine& engine, float frameSeconds) {
    const auto frame = [&] {
        engine.Step(frameSeconds);
        engine.Draw();
        Gpu::Finish();
    };
    frame();
    for (auto _ : state) frame();

    if (Faults::Count() > 0) state.SkipWithError(Faults::First().c_str());
    state.counters["drawCalls"] = Gpu::FrameStatistics().drawCalls;
    state.counters["triangles"] = Gpu::FrameStatistics().triangles;
}

}  // namespace engine
