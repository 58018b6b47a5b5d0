/*
 * Keeps the landing place's free flag and plays the squash of its building. The place counts as
 * taken until Init runs.
 */
#include "battle/flow/dice/DiceBuildingPlace.h"

#include "engine/tween/Tweens.h"

namespace brimhold {
namespace {

constexpr float BumpSeconds = 0.3f;
constexpr Vec3 BumpScale{1.1f, 0.7f, 1.1f};

}  // namespace

ENGINE_REGISTER(DiceBuildingPlace)
ENGINE_REGISTER(DiceJumpPlace)

void DiceBuildingPlace::Init() {
    startScale = view->LocalScale();
    isFree = true;
}

void DiceBuildingPlace::PlayBumpBuildingAnim() {
    // A bump cut short leaves the view deformed, so each one restarts from the stored scale.
    bump.Kill();
    view->SetLocalScale(startScale);
    // The sine rises from 0 to 1 at half time and falls back, so the view ends at its own scale.
    bump = Tweens::Value(this, 0.f, Pi, BumpSeconds, [this](float phase) {
               view->SetLocalScale(Lerp(startScale, startScale * BumpScale, std::sin(phase)));
           }).Linear();
}

}  // namespace brimhold
