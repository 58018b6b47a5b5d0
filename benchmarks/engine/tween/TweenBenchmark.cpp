#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

/// A frame of a busy battle: of 400 tweened objects, 20 have their tween killed and replaced, as a hit does.
void TweenBusyFrame(benchmark::State& state) {
    const Engine running;
    std::vector<Ref<Transform>> views;
    for (int i = 0; i < 400; ++i) views.push_back(SceneObject::Create("View")->transform);
    size_t next = 0;
    for (auto _ : state) {
        for (int hit = 0; hit < 20; ++hit) {
            const Ref<Transform> view = views[next++ % views.size()];
            Tweens::Kill(view);
            Tweens::PunchScale(view, Vec3(0.2f), 0.5f);
        }
        Tweens::Advance(1.0f / 60, 1.0f / 60);
    }
}
BENCHMARK(TweenBusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
