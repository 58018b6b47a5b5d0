/*
 * Answers whether an ability level can be bought now, going from one slot to a building to all
 * unlocked buildings. The first query also hooks the window events. From then on, opening the
 * battle window subscribes to stock changes and closing it unsubscribes, and each change that
 * leaves something affordable raises OnCanUpgradeLevel.
 */
#include "menus/buildings/BuildingNotification.h"

#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "services/stock/Stock.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

namespace {

void OnUpdateStock() {
    if (BuildingNotification::CanUpgradeSomeBuilding()) BuildingNotification::OnCanUpgradeLevel.Raise();
}

void OnOpenWindow(WindowType windowType) {
    // AddUnique keeps one subscription even if the window is reported open twice, so the single
    // Remove on closing is enough.
    if (windowType == WindowType::BattleWindow) Stock::OnUpdateStock.AddUnique(&OnUpdateStock);
}

void OnCloseWindow(WindowType windowType) {
    if (windowType == WindowType::BattleWindow) Stock::OnUpdateStock.Remove(&OnUpdateStock);
}

struct WindowWatch {
    WindowWatch() {
        WindowManager::OnOpenWindow.Add(&OnOpenWindow);
        WindowManager::OnCloseWindow.Add(&OnCloseWindow);
    }
};
PerRun<WindowWatch> watch;

}  // namespace

bool BuildingNotification::CanUpgradeBuildingAbility(int buildingId, int abilityIndex) {
    watch.EnsureStarted();
    const int level = BuildingsUpgradeSaveManager::GetLevel(buildingId, abilityIndex);
    // A level of 0 is a locked slot. The tests run left to right, so the cost is not asked for a
    // locked or finished slot: level 5 of 5 stops at the second test.
    return level > 0 && level < BuildingsUpgradeSaveManager::GetMaxLevel(buildingId, abilityIndex) &&
           Stock::IsEnough(BuildingsUpgradeSaveManager::GetCost(buildingId, abilityIndex));
}

bool BuildingNotification::CanUpgradeBuilding(int buildingId) {
    for (int slot = 0; slot < MaxAbilityCount; ++slot) {
        if (CanUpgradeBuildingAbility(buildingId, slot)) return true;
    }
    return false;
}

bool BuildingNotification::CanUpgradeSomeBuilding() {
    // Started here as well, because with no unlocked building the search below would not reach the
    // per-slot check that starts it.
    watch.EnsureStarted();
    return std::ranges::any_of(BuildingsUpgradeSaveManager::GetUnlockedBuildings(), &CanUpgradeBuilding);
}

void BuildingNotification::Cleanup() {
    WindowManager::OnOpenWindow.Remove(&OnOpenWindow);
    WindowManager::OnCloseWindow.Remove(&OnCloseWindow);
    Stock::OnUpdateStock.Remove(&OnUpdateStock);
}

}  // namespace brimhold
