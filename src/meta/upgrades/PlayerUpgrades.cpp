/*
 * Recomputes the bonus of every upgradable characteristic at the start and after each upgrade, and
 * passes the full list to the `Characteristics` beside it under one source id.
 */
#include "meta/upgrades/PlayerUpgrades.h"

#include "battle/units/stats/Characteristics.h"
#include "meta/upgrades/UpgradesManager.h"

namespace brimhold {

ENGINE_REGISTER(PlayerUpgrades)
ENGINE_OPERATIONS(PlayerUpgrades, TestUpgradeHealth)

void PlayerUpgrades::OnStart() {
    UpgradesManager::OnUpgrade.Add(this, &PlayerUpgrades::AddUpgradesToCharacteristics);
    AddUpgradesToCharacteristics();
}

void PlayerUpgrades::AddUpgradesToCharacteristics() {
    Characteristics::Boosts boosts;
    for (const int id : UpgradesManager::GetAllCharacteristicsIds()) {
        boosts.push_back({.CharacteristicID = id, .Value = UpgradesManager::GetCurrentValue(id)});
    }
    object->Get<Characteristics>()->SetBoost(SOURCE_ID, boosts);
}

void PlayerUpgrades::TestUpgradeHealth() {
    // Goes through the usual upgrade path, so the cap still holds and listeners are told.
    UpgradesManager::UpgradeToNextLevel(CharacteristicIds::MaxHealth);
}

}  // namespace brimhold
