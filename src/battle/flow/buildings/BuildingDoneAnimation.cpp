/*
 * Runs the stage change as one coroutine: each co_await holds back the next phase, while tweens
 * started without it play alongside. The view shrinks away as it rises, changes stage while it has
 * no size, then grows, shakes and drops back to height 0.
 */
#include "battle/flow/buildings/BuildingDoneAnimation.h"

#include "battle/flow/buildings/StagesView.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/Tweens.h"

namespace brimhold {
namespace {

constexpr float StepSeconds = 0.5f;
constexpr float FlightSeconds = 0.6f;
constexpr float SettleSeconds = 0.1f;
constexpr float ShakeSeconds = 0.3f;
constexpr Vec3 ShakeStrength{0.3f};
constexpr float RiseHeight = 2;
constexpr Vec3 FullTurn{0, 360, 0};
constexpr Vec3 ShowOffTilt{30, 0, -15};

}  // namespace

ENGINE_REGISTER(BuildingDoneAnimation)
ENGINE_OPERATIONS(BuildingDoneAnimation, TestPlay)

void BuildingDoneAnimation::StartAnimation(std::function<void()> onComplete, Ref<StagesView> stagesView,
                                           int nextStage) {
    StartRoutine(Play(std::move(onComplete), stagesView, nextStage));
}

void BuildingDoneAnimation::TestPlay() {
    const Ref<StagesView> stagesView = object->Get<StagesView>();
    // Going back to stage 0 first lets the test be repeated.
    stagesView->SetStage(0, false);
    StartAnimation({}, stagesView, 1);
}

Routine BuildingDoneAnimation::Play(std::function<void()> onComplete, Ref<StagesView> stagesView, int nextStage) {
    const Ref<Transform> view = stagesView->GetViewTransform();
    if (startParticle) startParticle->Play();
    co_await Seconds(StepSeconds);

    // Shrinking takes 0.5 seconds and the awaited flight 0.6, so the view has vanished before the
    // stage is swapped.
    Tweens::Scale(view, 0, StepSeconds).Linear();
    Tweens::LocalTurn(view, FullTurn, StepSeconds).Linear();
    co_await Tweens::LocalMoveY(view, RiseHeight, FlightSeconds);

    stagesView->SetStage(nextStage, false);
    Tweens::Scale(view, 1, StepSeconds);
    view->SetLocalEuler(ShowOffTilt);
    co_await Tweens::Turn(view, FullTurn, FlightSeconds).Linear();

    Tweens::LocalRotate(view, ShowOffTilt, SettleSeconds);
    co_await Tweens::ShakeScale(view, ShakeStrength, ShakeSeconds);

    // Straightening and falling both take 0.5 seconds, so the building lands upright.
    Tweens::LocalRotate(view, Vec3(), StepSeconds);
    co_await Tweens::LocalMoveY(view, 0, StepSeconds).With(Ease::InCubic);

    Tweens::ShakeScale(view, ShakeStrength, ShakeSeconds);
    // The last shake is not awaited, so the callback runs as it begins. An empty callback is
    // allowed.
    if (onComplete) onComplete();
    if (poofParticle) poofParticle->Play();
}

}  // namespace brimhold
