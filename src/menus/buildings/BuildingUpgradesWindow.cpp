/*
 * Fills the upgrade page for one building and then asks the window manager to show it. Callers
 * enter through OpenWindowData, and the arrows use the same path with another id. The resource bar
 * lies outside this window, so it is switched to the building's resource on filling and put back
 * on closing.
 */
#include "menus/buildings/BuildingUpgradesWindow.h"

#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/records/BuildingRecords.h"
#include "menus/main/ResourceBar.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_REGISTER(BuildingUpgradesWindow)

void BuildingUpgradesWindow::Initialization(WindowType type) {
    WindowBase::Initialization(type);
    // The bar is searched for under this window's parent, so the two must share that parent in the
    // hierarchy.
    resourceBar = transform->Parent()->object->GetInChildren<ResourceBar>();
    const auto turnToPage = [this](int index) { TurnToPage(index); };
    // Both arrows get the same handler, since it takes the index of the page to show and not a
    // direction.
    leftRightButtonsComponent->Init(turnToPage, turnToPage);
    abilityContent->Init();
    selectedBuilding->Init();
}

void BuildingUpgradesWindow::OpenWindowData(int id) {
    // Set before the two updates, which read it.
    currId = id;
    UpdatePrevNextButtons();
    UpdateWindow();
    WindowManager::OpenWindow(WindowType::BuildingUpgradesWindow);
}

void BuildingUpgradesWindow::OpenWindow() {
    // Stopped first so that the animation starts afresh, as turning a page asks to open a window
    // that is already open.
    scrollingBackAnim->StopAnim();
    scrollingBackAnim->PlayAnim();
    ShowImmediately();
}

void BuildingUpgradesWindow::CloseWindow() {
    resourceBar->ResetToDefaultResources();
    HideImmediately();
    scrollingBackAnim->StopAnim();
}

void BuildingUpgradesWindow::UpdatePrevNextButtons() {
    const std::vector<int> buildings = BuildingsUpgradeSaveManager::GetUnlockedBuildings();
    // Pages count from 0. With four unlocked buildings and the third on show, the last number is 3
    // and the current one 2. currId must be in the list, or the position comes out as the list's
    // size.
    leftRightButtonsComponent->UpdateLastNum(CountOf(buildings) - 1);
    leftRightButtonsComponent->UpdateCurrNum(
        static_cast<int>(std::ranges::find(buildings, currId) - buildings.begin()));
}

void BuildingUpgradesWindow::UpdateWindow() {
    abilityContent->UpdateItems(currId);
    selectedBuilding->UpdateItem(currId);
    resourceBar->UpdateResources(EntitiesDataManager::GetComponent<BuildingDataComponent>(currId).MainResource);
}

void BuildingUpgradesWindow::TurnToPage(int index) {
    // The index must fit the current list, as at() throws when it is out of range.
    OpenWindowData(BuildingsUpgradeSaveManager::GetUnlockedBuildings().at(index));
}

}  // namespace brimhold
