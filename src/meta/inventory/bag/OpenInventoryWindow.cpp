/*
 * Fades a mark in when an item is added and out when the inventory window opens or closes. Other
 * windows leave it as it is.
 */
#include "meta/inventory/bag/OpenInventoryWindow.h"

#include "engine/ui/UiTweens.h"
#include "meta/inventory/InventoryManager.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

constexpr float ShowSeconds = 0.25f;
constexpr float HideSeconds = 0.15f;

}  // namespace

ENGINE_REGISTER(OpenInventoryWindow)

void OpenInventoryWindow::OnStart() {
    InventoryManager::OnAdd.Add(this, &OpenInventoryWindow::Show);
    WindowManager::OnOpenWindow.Add(this, &OpenInventoryWindow::OnOpenWindow);
    // What a merge gives has been seen by the time the inventory closes.
    WindowManager::OnCloseWindow.Add(this, &OpenInventoryWindow::OnOpenWindow);
}

void OpenInventoryWindow::Show() {
    FadeTo(1, ShowSeconds);
}

void OpenInventoryWindow::OnOpenWindow(WindowType type) {
    // Serves both the open and the close event, so the type is checked for either.
    if (type == WindowType::InventoryWindow) FadeTo(0, HideSeconds);
}

void OpenInventoryWindow::FadeTo(float alpha, float seconds) {
    // A fade still running would pull the alpha towards its old target, so it is stopped first.
    Tweens::Kill(newImage);
    Tweens::Fade(newImage, alpha, seconds).Linear().RealTime();
}

}  // namespace brimhold
