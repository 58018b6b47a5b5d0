/*
 * Applies a prepared save on the first launch. The level is set at once, while the buildings are
 * opened by a handler that runs after all initialization. Each step looks the save up again and
 * does nothing when there is none.
 */
#include "devtools/TestManager.h"

#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "battle/flow/levels/LevelsManager.h"
#include "core/ApplicationLoader.h"
#include "core/WorldManager.h"
#include "data/entities/EntitiesDataManager.h"
#include "meta/upgrades/UpgradesManager.h"
#include "services/stock/TestSaveSettings.h"

namespace brimhold {
namespace {

/// Null unless one is switched on.
const TestSaveSettings* TestSave() {
    // Null has three causes: no settings record, a disabled one, or a SaveToLoad entity without
    // the component.
    const auto* const data = EntitiesDataManager::GetManagerData<TestManagerData>();
    return data && data->Enabled ? EntitiesDataManager::FindComponent<TestSaveSettings>(data->SaveToLoad) : nullptr;
}

// Steps count from the present level and stop early at the limit: 5 steps with 3 levels left
// upgrade three times. Zero or less does nothing.
void Upgrade(int characteristicId, int steps) {
    for (; steps > 0 && UpgradesManager::CanUpgradeToNextLevel(characteristicId); --steps) {
        UpgradesManager::UpgradeToNextLevel(characteristicId);
    }
}

}  // namespace

ENGINE_REGISTER(TestManagerData)

void TestManager::Initialization() {
    if (!ApplicationLoader::IsFirstLaunch() || !TestSave()) return;
    LevelsManager::SetLevel(TestSave()->Level);
    WorldManager::OnAfterAllInitialization.Add(&UnlockBuildings);
}

void TestManager::UnlockBuildings() {
    const TestSaveSettings* const settings = TestSave();
    if (!settings) return;
    for (const int id : settings->UnlockedBuildings) BuildingsUpgradeSaveManager::OpenBuilding(id);
}

void TestManager::PlayerUpgrades() {
    const TestSaveSettings* const settings = TestSave();
    if (!settings) return;
    const std::vector<int> ids = UpgradesManager::GetAllCharacteristicsIds();
    // A nonzero common value replaces the separate list entirely. The list is used when that value
    // is 0 or there are no characteristics to apply it to.
    if (settings->UpgradeAllToLevel != 0 && !ids.empty()) {
        for (const int id : ids) Upgrade(id, settings->UpgradeAllToLevel);
    } else {
        for (const auto& [id, steps] : settings->Upgrades) Upgrade(id, steps);
    }
}

}  // namespace brimhold
