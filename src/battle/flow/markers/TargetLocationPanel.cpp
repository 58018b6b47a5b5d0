/*
 * Fades the whole panel through its canvas group in real time, and kills the fade under way first
 * so that two of them do not pull at the same alpha.
 */
#include "battle/flow/markers/TargetLocationPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace brimhold {
namespace {

constexpr float ShowSeconds = 0.5f;
constexpr float HideSeconds = 0.25f;

}  // namespace

ENGINE_REGISTER(TargetLocationPanel)

void TargetLocationPanel::Show() {
    if (!std::exchange(isShow, true)) FadeTo(1, ShowSeconds);
}

void TargetLocationPanel::Hide() {
    // The alpha counts too, since content can start the panel visible while `isShow` is still
    // false.
    if (std::exchange(isShow, false) || canvasGroup->alpha > 0) FadeTo(0, HideSeconds);
}

void TargetLocationPanel::FadeTo(float alpha, float seconds) {
    Tweens::Kill(canvasGroup);
    Tweens::Fade(canvasGroup, alpha, seconds).Linear().RealTime();
}

}  // namespace brimhold
