/*
 * Holds the game's data to the rules that a playable campaign needs, across enemies, summons,
 * buildings, ability slots, rewards and locations. The tests walk the entities of a kind through
 * ForEach, read records from EntitiesDataManager, and look at the built template or scene where a
 * rule concerns components. ExpectFighter gathers what anything that attacks must have, and
 * callers add the rules of their own kind. Sets and maps declared outside a walk carry ids from
 * one entity to the next, to find duplicates and count rewards.
 */
#include <map>
#include <set>

#include "battle/flow/army/PlayerPowerCalculator.h"
#include "battle/flow/army/PlayerUnit.h"
#include "battle/flow/army/PlayerWall.h"
#include "battle/flow/buildings/InGameBuilding.h"
#include "battle/flow/buildings/InGameBuildingPlace.h"
#include "battle/flow/cards/CardsManagerData.h"
#include "battle/flow/enemies/Enemy.h"
#include "battle/flow/enemies/EnemyPowerCalculator.h"
#include "battle/flow/enemies/EnemySpawner.h"
#include "battle/spells/effects/EffectReceiver.h"
#include "battle/spells/effects/EffectsManager.h"
#include "battle/spells/records/SpellData.h"
#include "battle/units/combat/SpawnedUnit.h"
#include "battle/units/stats/CharacteristicBoostList.h"
#include "battle/units/stats/CharacteristicIds.h"
#include "battle/units/summons/SummonedUnit.h"
#include "battle/units/vitals/Health.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/objects/IDComponent.h"
#include "data/pool/PrefabComponent.h"
#include "data/pool/PrefabData.h"
#include "data/records/AbilityComponentData.h"
#include "data/records/BuildingRecords.h"
#include "data/records/LocationRecords.h"
#include "data/records/UnitRecords.h"
#include "engine/scene/Blueprint.h"
#include "services/stock/StaticIds.h"
#include "support/EngineTest.h"

namespace brimhold {
namespace {

using Entities = EntitiesDataManager;
using namespace CharacteristicIds;

using CampaignRulesTest = EngineTest;

// The trace names the entity in a failure and ends with its turn. An ASSERT inside the check
// leaves just that call, so the remaining entities are still examined. A kind without entities
// passes unnoticed.
void ForEach(EntityType kind, const std::function<void(int id)>& check) {
    for (const EntityData* entity : Entities::GetEntitiesByType(kind)) {
        SCOPED_TRACE(entity->ItemName());
        check(entity->Id);
    }
}

// Returns the first entry for the characteristic, or a new one with nothing but the id set, so
// callers need not test for absence. The result is a copy because that fallback is a temporary.
CharacteristicBoostValue Stat(int unitId, int statId) {
    const auto& boosts = Entities::GetComponent<CharacteristicBoostList>(unitId).Boosts;
    const auto found = std::ranges::find(boosts, statId, &CharacteristicBoostValue::CharacteristicID);
    return found == boosts.end() ? CharacteristicBoostValue{statId} : *found;
}

// The link must hold both ways: the entity names a template, and the template's own id must lead
// back to the entity. A mismatch is reported, but the object is still returned so that the
// caller's other checks run.
Ref<SceneObject> TemplateOf(int id) {
    const Ref<SceneObject> object = Entities::GetComponent<PrefabData>(id).PrefabComponent->object;
    EXPECT_EQ(GetID(object), id) << "its template names another entity";
    return object;
}

// ExpectFighter compares the whole entry with one of these two, so a fighter whose Power starts
// from other numbers fails. Enemies, summons and walls use the first, units of ability slots the
// second. Cards for those units may in turn raise Power by percentages only, which CardRulesTest
// checks.
const CharacteristicBoostValue ScaledByFlatAmounts{Power, 0, 0.01f};
const CharacteristicBoostValue ScaledByPercentages{Power, 1, 0};

// Movement is not asked for here, because the wall goes through this check as well. Damage of its
// own or a spell for the automatic attack is enough.
void ExpectFighter(int id, const CharacteristicBoostValue& power) {
    EXPECT_GT(Stat(id, MaxHealth).Value, 0);
    EXPECT_GT(Stat(id, AttackSpeed).Value, 0);
    EXPECT_EQ(Stat(id, Power), power) << "or nothing scales it";
    EXPECT_TRUE(Entities::GetComponent<AutoAttackDamageComponent>(id).Damage > 0 ||
                Entities::GetComponent<AutoAttackSpellComponent>(id).SpellId != 0);
}

TEST_F(CampaignRulesTest, EveryEnemyMarchesFightsAndHasAPrice) {
    ForEach(EntityType::Enemy, [](int id) {
        ExpectFighter(id, ScaledByFlatAmounts);
        EXPECT_GT(Stat(id, MoveSpeed).Value, 0);
        EXPECT_LT(Stat(id, MoveSpeed).Value, 3.33f);
        EXPECT_GT(Stat(id, UnitNetWorth).Value, 0);
        EXPECT_GE(Stat(id, ZoneNetWorth).Value, 1) << "or it drops no equipment";
        EXPECT_TRUE(TemplateOf(id)->Get<Enemy>());
    });
}

TEST_F(CampaignRulesTest, EverySummonGoesWithItsMasterAndTheLevel) {
    ForEach(EntityType::Spell, [](int spellId) {
        // Summons are reached through the spells that call them, so a unit that no spell summons
        // is not examined, and one shared by two spells is examined twice.
        for (const EffectData& row : Entities::GetComponent<SpellData>(spellId).Effects) {
            if (row.Type != EffectType::Summon) continue;
            ExpectFighter(row.SpawnObjectID, ScaledByFlatAmounts);
            const Ref<SceneObject> unit = TemplateOf(row.SpawnObjectID);
            // A summon must carry SummonedUnit and must not carry SpawnedUnit beside it.
            EXPECT_TRUE(unit->Get<SummonedUnit>() && !unit->Get<SpawnedUnit>());
            EXPECT_TRUE(unit->Get<PrefabComponent>()->DestroyOnLevelChange);
        }
    });
}

TEST_F(CampaignRulesTest, EveryBuildingIsOutOfTheFightAndHasAResourceOfItsOwn) {
    std::set<int> resources;
    ForEach(EntityType::Building, [&](int id) {
        const auto& building = Entities::GetComponent<BuildingDataComponent>(id);
        EXPECT_GT(building.Cooldown, 0);
        // The set lives across all buildings, and insert reports false for a resource that an
        // earlier building already took.
        EXPECT_TRUE(resources.insert(building.MainResource).second);

        const Ref<SceneObject> object = TemplateOf(id);
        EXPECT_TRUE(object->Get<InGameBuilding>());
        EXPECT_FALSE(object->Get<PrefabComponent>()->CanPool);
        EXPECT_TRUE(object->Get<Health>()->Immortal() && object->Get<Health>()->NonTarget());
        EXPECT_FALSE(object->GetInChildren<EffectReceiver>());
    });
}

TEST_F(CampaignRulesTest, EverySlotHasAUnitOrASpellOfItsOwnThatTheDieCanFire) {
    // Units and spells share this set. Entity ids come from one number range, so a unit and a
    // spell cannot clash by chance.
    std::set<int> used;
    ForEach(EntityType::Building, [&](int id) {
        const std::vector<int>& abilities = Entities::GetComponent<BuildingDataComponent>(id).Abilities;
        // Must be an ASSERT: the loop below indexes three abilities. It abandons this building but
        // not the others.
        ASSERT_EQ(abilities.size(), 3u);
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(slot);
            const auto& ability = Entities::GetComponent<AbilityComponentData>(abilities[slot]);
            // The position in the list and the view type must agree, so reordering a building's
            // abilities means changing their view types too.
            EXPECT_EQ(static_cast<int>(ability.AbilityViewType), slot);
            EXPECT_GT(ability.MaxLevel, 0);
            if (ability.Type == AbilityType::Spawn) {
                EXPECT_TRUE(used.insert(ability.SpawnUnitId).second) << "upgrades are cached by unit";
                ExpectFighter(ability.SpawnUnitId, ScaledByPercentages);
                EXPECT_GT(Stat(ability.SpawnUnitId, MoveSpeed).Value, 0);
                EXPECT_TRUE(TemplateOf(ability.SpawnUnitId)->Get<PlayerUnit>());
                continue;
            }
            const auto& spell = Entities::GetComponent<SpellData>(ability.SpellId);
            EXPECT_TRUE(used.insert(ability.SpellId).second);
            EXPECT_TRUE(spell.Cooldown == 0 && spell.SpellViewData.AnimationName.empty() &&
                        spell.AttackType != SpellAttackType::Aura)
                << "or most casts of a series are refused";
            // Only the first row is looked at, so the damage must come before other effects. A
            // spell without rows makes at throw and ends the whole test.
            EXPECT_TRUE(Contains(EffectsManager::DamageEffects, spell.Effects.at(0).Type));
        }
    });
}

TEST_F(CampaignRulesTest, EveryLevelHasARewardAndTogetherTheyOpenEverySlot) {
    // Counts how often each id is given out. A default building starts at 1 and needs two rewards
    // to reach its three slots; any other needs three.
    std::map<int, int> slotsOpened;
    for (const int id : CardsManagerData::Get().DefaultBuildings) ++slotsOpened[id];
    int lastReward = 0;
    ForEach(EntityType::Location, [&](int id) {
        const auto& location = Entities::GetComponent<LocationLevelDataComponent>(id);
        // Guards the indexing below, where each reward's LevelIndex must also equal its position.
        ASSERT_EQ(CountOf(location.RewardDatas), location.LevelCount);
        for (int level = 0; level < location.LevelCount; ++level) {
            EXPECT_EQ(location.RewardDatas[level].LevelIndex, level);
            lastReward = location.RewardDatas[level].Id;
            ++slotsOpened[lastReward];
        }
    });
    // A building that is never given out reads as 0 here and fails. Rewards that are not buildings
    // are counted too, but never looked up.
    ForEach(EntityType::Building, [&](int id) { EXPECT_EQ(slotsOpened[id], 3); });
    EXPECT_EQ(lastReward, StaticIds::Gem) << "the last level repeats for ever";
}

TEST_F(CampaignRulesTest, EveryLocationCanBeFoughtEvenByTheWeakestPlayer) {
    // The least power that a player is rated at, times the least pressure, must exceed half a price.
    constexpr float DearestFirstEnemy = 5.2f;
    // Nothing needs capturing: DearestFirstEnemy is constexpr and just its value is read.
    ForEach(EntityType::Location, [](int id) {
        const auto& location = Entities::GetComponent<LocationLevelDataComponent>(id);
        const Ref<SceneObject> scene = &Blueprint::Load(fmt::format("Scenes/{}.yaml", location.LevelName)).Build();
        EXPECT_EQ(scene->GetAllInChildren<EnemySpawner>().size(), 1u);
        EXPECT_EQ(scene->GetAllInChildren<InGameBuildingPlace>().size(), 3u);
        ExpectFighter(GetID(scene->GetInChildren<PlayerWall>()->object), ScaledByFlatAmounts);
        // Only the first enemy in the location's list is held to the limit. With a multiplier of 1
        // its power must stay below 5.2, with 2 below 10.4.
        EXPECT_LT(EnemyPowerCalculator::GetUnitPower(location.LocationEnemies.at(0)),
                  DearestFirstEnemy * scene->GetInChildren<PlayerPowerCalculator>()->Multiplier());
    });
}

}  // namespace
}  // namespace brimhold
