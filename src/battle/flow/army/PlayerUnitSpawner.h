#pragma once

#include <string>

#include "battle/flow/cards/CardsUnitBoosts.h"
#include "battle/flow/spawning/UnitSpawner.h"
#include "battle/units/stats/CharacteristicBoostList.h"
#include "battle/units/stats/SourceData.h"

namespace brimhold {

/// Turns the spawn abilities of buildings into units, as strong as the battle's cards and the slot's upgrades make
/// them, and takes those off the field that have marched all the way to the enemy line.
class PlayerUnitSpawner : public UnitSpawner {
public:
    static constexpr const char* BUILDING_UPGRADE_BOOST = "BuildingUpgradeBoost";

    /// Raised once the unit is fully set up.
    static inline StaticEvent<Ref<Health>> OnSpawnUnit;

    brimhold::CardsUnitBoosts CardsUnitBoosts;

    void Initialization();

    /// One after the other, the first at once, for as long as the battle runs.
    void SpawnUnits(int unitId, int count, const SourceData& sourceData);
    void SpawnUnit(int unitId, const SourceData& sourceData);
    const std::vector<Ref<SpawnedUnit>>& SpawnedUnits() const { return aliveUnits; }

    /// All units of a kind get the boost worked out for the first of them in the battle.
    void AddBuildingUpgradeBoost(Ref<Health> unitHealth, int unitId, const SourceData& sourceData);
    static void RemoBuildingUpgradeBoost(Ref<Health> unitHealth);

private:
    void OnUnitDeath(Ref<SpawnedUnit> unit) override;

    Routine SpawnUnitsCoro(int unitId, int count, SourceData sourceData);
    void CheckUnitsPosition();
    void OnFinishLevel();

    /// What is heard when a batch of a kind sets out.
    OrderedMap<int, std::string> tempsSpawnSounds{
        {308, "Barrack1Cast"}, {2120, "Barrack2Cast"}, {2124, "Barrack3Cast"}};

    OrderedMap<int, std::vector<CharacteristicBoostValue>> cachedBuildingBoost;

    ENGINE_COMPONENT(PlayerUnitSpawner, UnitSpawner, (tempsSpawnSounds))
};

}  // namespace brimhold
