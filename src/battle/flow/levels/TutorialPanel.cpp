/*
 * Shows the overlay when it starts and again whenever a level is prepared, and fades it out on
 * request. Each change goes through SetShown. HidePanel also passes the tap on to GameManager.
 */
#include "battle/flow/levels/TutorialPanel.h"

#include "battle/flow/levels/GameManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "ui/SceneSingleton.h"

namespace brimhold {
namespace {

constexpr float FadeSeconds = 0.15f;

SceneSingleton<TutorialPanel> instance;

}  // namespace

ENGINE_REGISTER(TutorialPanel)
ENGINE_OPERATIONS(TutorialPanel, Show, Hide, HidePanel)

Ref<TutorialPanel> TutorialPanel::Instance() {
    return instance.Get();
}

void TutorialPanel::HidePanel() {
    Hide();
    GameManager::OnTap();
}

void TutorialPanel::OnStart() {
    GameManager::OnPrepareLevel.Add(this, &TutorialPanel::Show);
    Show();
}

void TutorialPanel::SetShown(bool shown) {
    // Pointer handling switches at once, without waiting for the 0.15 second fade.
    canvasGroup->catchesPointer = shown;
    Tweens::Kill(canvasGroup);
    // A battle begins with a card choice, which stops game time.
    Tweens::Fade(canvasGroup, shown ? 1 : 0, FadeSeconds).RealTime();
}

}  // namespace brimhold
