/*
 * Drives one dot from two independent flags, and shows it while either is set. News of a building
 * or slot sets openNew until the button is clicked. canUpgradeLevel is set by the notification
 * event, and worked out again when the battle or buildings window opens.
 */
#include "menus/buildings/MenuBuildingNotification.h"

#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "menus/buildings/BuildingNotification.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_REGISTER(MenuBuildingNotification)

void MenuBuildingNotification::OnStart() {
    button->onClick.Add(this, &MenuBuildingNotification::OnButtonClick);
    BuildingsUpgradeSaveManager::OnOpenNewBuilding.Add(this, &MenuBuildingNotification::OnOpenNew);
    BuildingsUpgradeSaveManager::OnUnlockLAbilityIndex.Add(this, &MenuBuildingNotification::OnOpenNew);
    BuildingNotification::OnCanUpgradeLevel.Add(this, &MenuBuildingNotification::OnCanUpgradeLevel);
    WindowManager::OnOpenWindow.Add(this, &MenuBuildingNotification::OnOpenWindow);
    // Gives the dot its first state, and also starts the watching without which OnCanUpgradeLevel
    // would not be raised.
    CheckCanUpgrade();
}

void MenuBuildingNotification::OnButtonClick() {
    // The other flag is left alone, so the dot stays after a click while an upgrade is still
    // affordable.
    openNew = false;
    UpdateNotificationImage();
}

void MenuBuildingNotification::OnCanUpgradeLevel() {
    // The event can only turn the flag on. Turning it off is left to CheckCanUpgrade.
    canUpgradeLevel = true;
    UpdateNotificationImage();
}

void MenuBuildingNotification::OnOpenNew() {
    openNew = true;
    UpdateNotificationImage();
}

void MenuBuildingNotification::OnOpenWindow(WindowType windowType) {
    if (windowType == WindowType::BattleWindow || windowType == WindowType::BuildingsWindow) CheckCanUpgrade();
}

void MenuBuildingNotification::CheckCanUpgrade() {
    canUpgradeLevel = BuildingNotification::CanUpgradeSomeBuilding();
    UpdateNotificationImage();
}

}  // namespace brimhold
