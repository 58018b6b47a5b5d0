#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// A frame of 200 humanoids, half walking and half attacking, out of view (0) or all posed for drawing (1).
void AnimateCrowd(benchmark::State& state) {
    const Engine running;
    std::vector<Ref<Animator>> animators;
    for (int i = 0; i < 200; ++i) {
        const Ref<Animator> animator = animators.emplace_back(SceneObject::Create("Unit")->Add<Animator>());
        animator->SetRig("Humanoid");
        animator->SetBool(i % 2 == 0 ? "Move" : "Attack", true);
    }
    for (auto _ : state) {
        Animator::AdvanceAll(1.0f / 60);
        if (state.range(0) == 0) continue;
        for (const Ref<Animator>& animator : animators) benchmark::DoNotOptimize(animator->Pose().data());
    }
}
BENCHMARK(AnimateCrowd)->ArgName("posed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
