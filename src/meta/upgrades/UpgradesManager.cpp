/*
 * Holds the bought levels in a saved record and answers questions about them with the design data.
 * UpgradeToNextLevel checks the cap, changes the record in memory and raises OnUpgrade; the price
 * is left to the caller. Loading and storing the record are separate steps, in LoadSave and Save.
 */
#include "meta/upgrades/UpgradesManager.h"

#include "meta/upgrades/UpgradeValues.h"
#include "save/SavedRecord.h"

namespace brimhold {
namespace {

struct UpgradeSave {
    static constexpr std::string_view SAVE_KEY = "UpgradeSave";

    /// Levels by characteristic id.
    OrderedMap<int, int> Upgrades;

    ENGINE_RECORD(UpgradeSave, (Upgrades))
};

struct State {
    UpgradeValues values;
    SavedRecord<UpgradeSave> save{UpgradeSave::SAVE_KEY};
};
PerRun<State> state;

/// The stored level, which starts at 0 for a characteristic that is asked about for the first time.
int& CheckAvailableUpgradeType(int upgradeType) {
    // Indexing adds the missing entry, so even a plain read can grow the saved record.
    return state->save->Upgrades[upgradeType];
}

int NextLevel(int upgradeType) {
    return SaturatingAdd(UpgradesManager::GetLevel(upgradeType), 1);
}

}  // namespace

int UpgradesManager::GetLevel(int upgradeType) {
    return CheckAvailableUpgradeType(upgradeType);
}

bool UpgradesManager::CanUpgradeToNextLevel(int upgradeType) {
    const int maxLevel = state->values.GetMaxLevel(upgradeType);
    // With a cap of 10, level 9 can still rise and level 10 cannot.
    return maxLevel == 0 || GetLevel(upgradeType) < maxLevel;
}

void UpgradesManager::UpgradeToNextLevel(int upgradeType) {
    if (!CanUpgradeToNextLevel(upgradeType)) return;
    state->save->Upgrades[upgradeType] = NextLevel(upgradeType);
    // Raised after the level is stored, because listeners read the new level back from here.
    OnUpgrade.Raise(upgradeType);
}

float UpgradesManager::GetCurrentValue(int upgradeType) {
    return GetValueByLevel(upgradeType, GetLevel(upgradeType));
}

float UpgradesManager::GetValueByLevel(int upgradeType, int level) {
    CheckAvailableUpgradeType(upgradeType);
    return state->values.GetValue(upgradeType, level);
}

CostData UpgradesManager::GetCost(int upgradeType) {
    return state->values.GetCost(upgradeType, NextLevel(upgradeType));
}

std::vector<int> UpgradesManager::GetAllCharacteristicsIds() {
    return state->values.GetAllCharacteristicsIds();
}

void UpgradesManager::LoadSave() {
    state->save.LoadSave();
}

void UpgradesManager::Save() {
    state->save.Save();
}

}  // namespace brimhold
