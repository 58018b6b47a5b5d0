/*
 * Places the window, and switches its visibility and its turning towards the camera on and off
 * together. Opening does not fill it; that takes the Update calls.
 */
#include "menus/offers/promo/RewardAdWorldPromoWindowController.h"

#include "battle/units/bars/AlwaysLookAtCamera.h"
#include "ui/SceneSingleton.h"

namespace brimhold {
namespace {

SceneSingleton<RewardAdWorldPromoWindowController> instance;

}  // namespace

ENGINE_REGISTER(RewardAdWorldPromoWindowController)

Ref<RewardAdWorldPromoWindowController> RewardAdWorldPromoWindowController::Instance() {
    return instance.Get();
}

void RewardAdWorldPromoWindowController::OpenWindowData(Vec3 pos) {
    transform->SetPosition(pos + offset);
    OpenWindow();
}

void RewardAdWorldPromoWindowController::OpenWindow() {
    alwaysLookAtCamera->SetEnabled(true);
    Show();
}

void RewardAdWorldPromoWindowController::CloseWindow() {
    alwaysLookAtCamera->SetEnabled(false);
    Hide();
    // This drops the actions and parts of this showing, so the next one starts empty.
    window->Cleanup();
}

}  // namespace brimhold
