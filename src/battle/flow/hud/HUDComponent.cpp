/*
 * Shows the overlay at once when the run begins in a level scene, and otherwise on the first close
 * of the loading window. The curtain is switched separately, so it can change without showing or
 * hiding the overlay.
 */
#include "battle/flow/hud/HUDComponent.h"

#include "battle/flow/hud/PopupRewardPlayerRevive.h"
#include "battle/flow/markers/TargetLocationPanel.h"
#include "data/FixGameRun.h"
#include "ui/SceneSingleton.h"
#include "ui/widgets/ShowableComponent.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

SceneSingleton<HUDComponent> instance;

}  // namespace

ENGINE_REGISTER(HUDComponent)

Ref<HUDComponent> HUDComponent::Instance() {
    return instance.Get();
}

void HUDComponent::Show() {
    showable->Show();
}

void HUDComponent::Hide() {
    showable->Hide();
}

// Switches the curtain's object directly, without going through Fade.
void HUDComponent::ShowFade() {
    FadeImage->object->SetActive(true);
}

void HUDComponent::HideFade() {
    FadeImage->object->SetActive(false);
}

void HUDComponent::OnStart() {
    // A run that begins in a level scene has no loading window to wait for.
    if (FixGameRun::IsFIxGameRun()) return Show();
    WindowManager::OnCloseWindow.Add(this, &HUDComponent::OnCloseWindow);
}

void HUDComponent::OnCloseWindow(WindowType windowType) {
    if (windowType != WindowType::LoadingWindow) return;
    Show();
    // Makes this a one-time step: a loading window that closes later does not bring back an
    // overlay hidden in the meantime.
    WindowManager::OnCloseWindow.Remove(this, &HUDComponent::OnCloseWindow);
}

}  // namespace brimhold
