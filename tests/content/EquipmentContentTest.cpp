/*
 * Checks every equipment entity against the rules that selling and merging items rely on. AllItems
 * wraps each equipment id in an EquipmentDesign, and both tests walk that list. The first looks at
 * what an item boosts, the second at the item that it merges into.
 */
#include "battle/units/stats/CharacteristicIds.h"
#include "meta/inventory/EquipmentDesign.h"
#include "support/EngineTest.h"

namespace brimhold {
namespace {

using namespace CharacteristicIds;

using EquipmentContentTest = EngineTest;

std::vector<EquipmentDesign> AllItems() {
    const std::span<const int> ids = EntitiesDataManager::GetEntitiesByTypeIds(EntityType::Equipment);
    return {ids.begin(), ids.end()};
}

TEST_F(EquipmentContentTest, ItemsSellOnlyStatsThatTheWallAndItsKeeperUse) {
    constexpr int Used[] = {MaxHealth,          Power,    HealthRegeneration, AttackSpeed, MagicResistance,
                            PhysicalResistance, PushPower};
    for (const EquipmentDesign& item : AllItems()) {
        SCOPED_TRACE(item.Name());
        ASSERT_FALSE(item.Boosts().empty());
        EXPECT_THAT(item.Boosts().front().CharacteristicID, testing::AnyOf(MaxHealth, Power)) << "levels raise it";
        for (const auto& [id, flat, percent] : item.Boosts()) {
            EXPECT_THAT(Used, testing::Contains(id));
            if (id == Power) {
                // Only the flat part of a Power boost may be set; the other stats may carry a
                // percentage too.
                EXPECT_EQ(percent, 0) << "a percentage would multiply all of the keeper's power";
            }
        }
    }
}

TEST_F(EquipmentContentTest, EveryChainClimbsOneRarityAtATimeToLegendary) {
    const std::vector<EquipmentDesign> items = AllItems();
    for (const EquipmentDesign& item : items) {
        SCOPED_TRACE(item.Name());
        if (item.Rarity() == RarityType::Legendary) continue;
        const auto isNext = [&](const EquipmentDesign& next) {
            return next.Type() == item.Type() && next.Weapon() == item.Weapon() && next.MaxLevel() > item.MaxLevel() &&
                   static_cast<int>(next.Rarity()) == static_cast<int>(item.Rarity()) + 1 && next.PerkAt(next.Rarity());
        };
        // Weapons of every rarity, and other items above Common, name a single successor in
        // MergeTarget; a missing one is looked up as id 0. A Common item that is no weapon isn't
        // asked for its target: at least two items of the whole list must qualify as its next
        // step.
        if (item.IsWeapon() || item.Rarity() != RarityType::Common) {
            EXPECT_TRUE(isNext(EquipmentDesign(item.MergeTarget().value_or(0))));
        } else {
            EXPECT_GE(std::ranges::count_if(items, isNext), 2);
        }
    }
}

}  // namespace
}  // namespace brimhold
