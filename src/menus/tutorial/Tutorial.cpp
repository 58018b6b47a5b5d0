/*
 * Waits for level 0 to finish and then for the reward window to close, and leads the player
 * through three buttons, one at a time. Their clicks select the buildings window, open one
 * building, and raise a level there before opening it again. No step counter is kept here: the
 * subscriptions and the visible button carry the progress.
 */
#include "menus/tutorial/Tutorial.h"

#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "battle/flow/levels/GameManager.h"
#include "engine/scene/Scenes.h"
#include "menus/buildings/BuildingUpgradesWindow.h"
#include "menus/main/BottomBarMenu.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

namespace {

constexpr int FirstBuilding = 304;
constexpr int GiftSlot = 0;
constexpr int GiftLevel = 2;

void OpenFirstBuilding() {
    WindowManager::GetWindow<BuildingUpgradesWindow>()->OpenWindowData(FirstBuilding);
}

}  // namespace

ENGINE_REGISTER(Tutorial)

void Tutorial::OnCreate() {
    firstTabButton->onClick.Add(this, &Tutorial::FirstStep);
    secondTabButton->onClick.Add(this, &Tutorial::SecondStep);
    thirdTabButton->onClick.Add(this, &Tutorial::ThirdStep);
    GameManager::OnFinishLevel.Add(this, &Tutorial::OnFinishLevel);
}

void Tutorial::OnFinishLevel(int lvl) {
    if (lvl != 0) return;
    // Listening for closing windows starts only now, so reward windows closed before the end of
    // level 0 do not start the tutorial.
    WindowManager::OnCloseWindow.Add(this, &Tutorial::OnCloseWindow);
    GameManager::OnFinishLevel.Remove(this, &Tutorial::OnFinishLevel);
}

void Tutorial::OnCloseWindow(WindowType windowType) {
    if (windowType != WindowType::OneOfThreeRewardsWindow) return;
    WindowManager::OnCloseWindow.Remove(this, &Tutorial::OnCloseWindow);
    StartTutorial();
}

void Tutorial::StartTutorial() {
    ShowStep(firstTabButton);
}

void Tutorial::FirstStep() {
    ShowStep(secondTabButton);
    Scenes::Find<BottomBarMenu>()->SelectWindow(WindowType::BuildingsWindow);
}

void Tutorial::SecondStep() {
    ShowStep(thirdTabButton);
    OpenFirstBuilding();
}

void Tutorial::ThirdStep() {
    // An empty step matches none of the buttons, so all three are hidden and the fade goes off
    // with them.
    ShowStep({});
    // The gift can only raise the level: 0 or 1 becomes 2, while 3 stays 3. It is saved before the
    // building is opened again.
    if (BuildingsUpgradeSaveManager::GetLevel(FirstBuilding, GiftSlot) < GiftLevel) {
        BuildingsUpgradeSaveManager::SetLevel(FirstBuilding, GiftSlot, GiftLevel);
    }
    OpenFirstBuilding();
}

void Tutorial::ShowStep(Ref<Button> step) {
    for (const Ref<Button>& button : {firstTabButton, secondTabButton, thirdTabButton}) {
        button->object->SetActive(button == step);
    }
    fadeImage->SetEnabled(static_cast<bool>(step));
}

}  // namespace brimhold
