/*
 * Switches a construction's stage objects on and off, with an optional shake and a particle effect
 * on a change. The public calls run Initialization first, so they also work before OnCreate.
 */
#include "battle/flow/buildings/StagesView.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/tween/Tweens.h"

namespace brimhold {
namespace {

constexpr Vec3 BumpStrength{-0.1f};
constexpr float BumpSeconds = 0.3f;

}  // namespace

ENGINE_REGISTER(StagesView)
ENGINE_OPERATIONS(StagesView, SetMaxStage)

void StagesView::Initialization() {
    if (std::exchange(initialized, true)) return;
    defaultScale = transform->LocalScale();
    if (!container) container = object;
    stages = container->transform->Children();
}

Ref<Transform> StagesView::GetViewTransform() {
    Initialization();
    return container->transform;
}

int StagesView::MaxStage() {
    Initialization();
    return CountOf(stages) - 1;
}

void StagesView::SetStage(int stage, bool withBump) {
    const Ref<Transform> view = GetViewTransform();
    for (int index = 0; index < CountOf(stages); ++index) {
        // With four stages, stage 1 shows child 1 alone when single is set, and children 1, 2 and
        // 3 otherwise.
        stages[index]->object->SetActive(single ? index == stage : index >= stage);
    }
    if (withBump) {
        // A shake cut short could leave a distorted scale, so the default is restored before the
        // next one starts.
        Tweens::Kill(view);
        view->SetLocalScale(defaultScale);
        Tweens::ShakeScale(view, BumpStrength, BumpSeconds);
    }
    // The first stage set and a repeat of the current one play no particles.
    if (changeStageParticle && currentStage != NoStage && currentStage != stage) changeStageParticle->Play();
    currentStage = stage;
}

}  // namespace brimhold
