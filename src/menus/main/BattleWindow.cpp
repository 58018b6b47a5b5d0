#include "menus/main/BattleWindow.h"

#include "battle/flow/levels/GameManager.h"
#include "battle/flow/levels/LocationLevelManager.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_REGISTER(BattleWindow)

void BattleWindow::Initialization(WindowType type) {
    WindowBase::Initialization(type);
    startButton->onClick.Add(this, &BattleWindow::OnStartButtonClick);
    UpdateLocation();
}

void BattleWindow::OpenWindow() {
    UpdateLocation();
    WindowManager::ShowMainWindowsMenu();
    ShowImmediately();
}

void BattleWindow::UpdateLocation() {
    const auto [locationId, levelIndex] = LocationLevelManager::GetCurrentLocationIdAndLevelIndex();
    locationLevels->UpdateItem(locationId, levelIndex);
    if (std::exchange(currLocationId, locationId) != locationId) locationBackground->UpdateItem(locationId);
}

void BattleWindow::OnStartButtonClick() {
    // Not through the manager: the window keeps its place in the stack for the length of the battle.
    CloseWindow();
    WindowManager::HideMainWindowsMenu();
    GameManager::OnTap();
}

}  // namespace brimhold
