/*
 * Checks that a player can always get on: quests can be completed, upgrades can be paid for and
 * rolled drops find an item. Obtainable gathers the ids that battles can yield, and the quest and
 * cost tests compare their needs with it. The other tests look at the enemies and drops
 * themselves, whose data those answers depend on.
 */
#include "battle/flow/loot/UnitDropComponent.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/pool/PrefabData.h"
#include "data/records/EquipmentRecords.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestTarget.h"
#include "meta/upgrades/PlayerUpgradeManageData.h"
#include "services/stock/StaticIds.h"
#include "support/EngineTest.h"

namespace brimhold {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using Entities = EntitiesDataManager;

using ProgressionContentTest = EngineTest;

const PlayerUpgradeManageData& Upgrades() {
    return *Entities::GetManagerData<PlayerUpgradeManageData>();
}

/// Gold, which every battle pays, and all that some enemy can drop.
std::vector<int> Obtainable() {
    std::vector<int> ids{StaticIds::Gold};
    const auto add = [&](const std::vector<DropLootData>& drops) {
        for (const DropLootData drop : drops) {
            // A drop entity lists several ids, and many enemies share drops, so each id is kept
            // once.
            for (const int id : Entities::GetComponent<DropDataComponent>(drop.DropId).Ids) AddUnique(ids, id);
        }
    };
    for (const EntityData* enemy : Entities::GetEntitiesByType(EntityType::Enemy)) {
        add(enemy->GetComponent<DropLootSlotDataComponent>().DropLootDatas);
        // An enemy can drop loot from two places: the slots in its entity data and a
        // UnitDropComponent on its prefab. The second is optional, the first is expected on every
        // enemy.
        const Ref<SceneObject> unit = enemy->GetComponent<PrefabData>().PrefabComponent->object;
        if (const Ref<UnitDropComponent> own = unit->Get<UnitDropComponent>()) add(own->DropLootDatas());
    }
    return ids;
}

TEST_F(ProgressionContentTest, NoQuestCanBlockTheChain) {
    const std::vector<int>& chain = QuestManager::GetCurrentWorldQuestsHolder()->Quests;
    // These quests must stay in the chain, while others may be added freely around them.
    EXPECT_THAT(chain, IsSupersetOf({90, 105, 112}));
    for (const int id : chain) {
        SCOPED_TRACE(id);
        const QuestData& quest = Entities::GetComponent<QuestData>(id);
        const QuestEvents& pattern = quest.QuestEvents;
        // An id of 0 means that the second name points at no particular member, so there is no
        // name to look up in the list below.
        const int member = QuestEvents::IdOf(pattern.SecondName);
        EXPECT_EQ(quest.QuestId, id);
        EXPECT_THAT(QuestEvents::GetEvents(pattern.FirstName), Contains(pattern.EventName));
        if (member != 0) {
            EXPECT_THAT(QuestEvents::GetSecondNames(pattern.FirstName), Contains(pattern.SecondName));
        }

        // Each kind of quest has its own way of getting stuck. An enemy quest must ignore
        // CanComplete, a stock quest must ask for something that battles yield, and whatever is
        // left has to be an upgrade quest.
        if (pattern.FirstName == "Enemy") {
            EXPECT_TRUE(quest.IgnoreCanComplete);
        } else if (pattern.FirstName == "Stock") {
            EXPECT_THAT(Obtainable(), Contains(member));
        } else {
            EXPECT_EQ(pattern.FirstName, "PlayerUpgrade");
            EXPECT_TRUE(quest.AutoComplete) << "the player may have bought the last level already";
            // A quest for level 6 of an upgrade with a MaxLevel of 5 could never be met; a Count
            // equal to MaxLevel still can.
            EXPECT_LE(quest.Count, Upgrades().GetDataComponent(member).MaxLevel);
        }
    }
}

TEST_F(ProgressionContentTest, EveryEnemyCountsForQuests) {
    for (const EntityData* enemy : Entities::GetEntitiesByType(EntityType::Enemy)) {
        // The first name has to equal the "Enemy" that quest patterns use, and the component has
        // to be on the prefab's root object.
        const auto target = enemy->GetComponent<PrefabData>().PrefabComponent->object->Get<QuestTarget>();
        EXPECT_TRUE(target && target->FirstName == "Enemy") << enemy->ItemName();
    }
}

TEST_F(ProgressionContentTest, EnemiesDropAllThatUpgradesAndWeaponsCost) {
    const std::vector<int> obtainable = Obtainable();
    EXPECT_THAT(obtainable, Contains(StaticIds::WeaponBlueprint));
    for (const PlayerUpgradeValueData& row : Upgrades().CharacteristicsData) {
        // Levels count from 1 and MaxLevel is included, so the price of the last level is checked
        // as well.
        for (int level = 1; level <= row.MaxLevel; ++level) {
            for (const Cost cost : Upgrades().GetData(row.CharacteristicID, level).price.Cost) {
                ASSERT_THAT(obtainable, Contains(cost.ResourceType));
            }
        }
    }
}

TEST_F(ProgressionContentTest, EveryRolledDropHasAnItemOfEachRarityThatCanComeUp) {
    for (const EntityData* drop : Entities::GetEntitiesByType(EntityType::DropLoot)) {
        const DropDataComponent& data = drop->GetComponent<DropDataComponent>();
        // Only equipment drops with a DefaultCount of 0 are held to this rule; the others are
        // skipped.
        if (drop->GetComponent<DropLootSlotTypeComponent>().Type != DropSlotType::Equipment || data.DefaultCount != 0)
            continue;
        std::vector<RarityType> rarities;
        for (const int id : data.Ids) rarities.push_back(Entities::GetComponent<RarityTypeComponent>(id).RarityType);
        // Higher rarities are allowed but not required, and several items may share one rarity.
        EXPECT_THAT(rarities, IsSupersetOf({RarityType::Common, RarityType::Uncommon, RarityType::Rare}));
    }
}

}  // namespace
}  // namespace brimhold
