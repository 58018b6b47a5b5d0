/*
 * Tests how loot is worked out, paid and shown on the field. YAML entities describe units, items
 * and drop entries; a unit's death or a direct call hands drop ids to DropManager, which credits
 * resources to Stock, reports equipment through OnGiveItems and raises OnDropRelease.
 * DropObjectManager puts the matching objects into the scene, and the later tests follow their
 * motions and lifetimes. The fixture's counters outlive a restart but their subscriptions do not,
 * so Begin() must run again after Restart().
 */
#include "battle/flow/loot/DropManager.h"
#include "battle/flow/loot/DropManagerEquipments.h"
#include "battle/flow/loot/DropObject.h"
#include "battle/flow/loot/DropObjectManager.h"
#include "battle/flow/loot/DropScalerDataManager.h"
#include "battle/flow/loot/DropSearcherManager.h"
#include "battle/units/vitals/Health.h"
#include "core/ApplicationLoader.h"
#include "core/LevelUnload.h"
#include "data/pool/PrefabComponent.h"
#include "engine/render/Outline.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "services/stock/Stock.h"
#include "support/GameTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

enum Id { Wood = 7, Herb = 130, Common = 11, Uncommon, Rare, Gun, Goblin = 306 };
// The values run on from 501 and must match the entity keys in the constructor's YAML, so an
// enumerator added in the middle shifts those behind it.
enum Drop { ScaledWood = 501, FixedWood, Unpaid, OnePerUnit, Rolled, Scripted, NoSlot, OnlyRare };

class LootTest : public GameTest {
protected:
    LootTest() {
        // An entity with "from" keeps what it does not override, even inside a component: 503
        // names no Ids and takes those of 502, and 12 stays a Head item.
        AddEntities(R"(
1: {CharacteristicInfo: {}}
72: {from: 1}
7: {Name: Wood}
130: {PrefabData: "@Drops/Gem"}
131: {PrefabData: "@Units/Base/MeleeEnemy"}
11: {EquipmentTypeComponent: {Type: Head}, RarityTypeComponent: {RarityType: Common}}
12: {from: 11, RarityTypeComponent: {RarityType: Uncommon}}
13: {EquipmentTypeComponent: {Type: Chest}, RarityTypeComponent: {RarityType: Rare}}
14: {from: 11, WeaponTypeDataComponent: {WeaponType: Sniper}}
305: {CharacteristicBoostList: {MaxHealth: 10, UnitNetWorth: 4}}
306: {from: 305, DropLootSlotDataComponent: {DropLootDatas: [{DropId: 501}, {DropId: 502}]}}
501:
  DropLootSlotTypeComponent: {Type: Resource}
  DropDataComponent: {Ids: [7], CountCoef: 1, DropObjectData: {DropAndTake: true}}
502: {from: 501, DropDataComponent: {Ids: [130, 130], DefaultCount: 40}}
503: {from: 502, DropDataComponent: {DropObjectData: {DropAddOnlyWhenTake: true, DropPack: true}}}
504: {from: 502, DropDataComponent: {DropObjectData: {DropPack: true, DropPackCountEqualsCount: true}}}
505: {DropLootSlotTypeComponent: {Type: Equipment}, DropDataComponent: {Ids: [11, 12, 13]}}
506: {from: 505, DropDataComponent: {Ids: [11], DefaultCount: 2, DropFromManager: true}}
507: {DropDataComponent: {Ids: [7], DefaultCount: 1}}
508: {from: 505, DropDataComponent: {Ids: [13]}}
StartGameDropLootDataManager: {EquipmentsIds: [14, 13]}
DropObjectDataManager:
  Default: "@Drops/Drop"
  EquipDefault: "@Drops/Item"
  EquipmentPrefabComponents: {Head: "@Drops/Helmet"}
  WeaponPrefabComponents: {Sniper: "@Drops/Gun"}
  ResourcePrefabComponents: {7: "@Drops/Wood"}
)");
        Begin();
    }

    // The ground's top lies at y = 0, as its box is 1 high and centred at -0.5. The counters are
    // not cleared here, so they add up over a restart.
    void Begin() {
        DropManager::Initialization();
        DropManagerEquipments::OnGiveItems.Add([this](int id, int count) { items[id] += count; });
        DropManager::OnDropRelease.Add([this] { ++releases; });
        Spawn("layer: Ground\nBoxCollider: {center: [0, -0.5, 0], size: [80, 1, 80]}");
    }
    void SaveAndRestart() {
        ApplicationLoader::CallSaveEvent();
        Restart();
        Begin();
    }

    static DropLootSourceData Source(float unitNetWorth, float zoneNetWorth = 0, float resourceCoef = 0) {
        DropLootSourceData source;
        source.UnitNetWorth = unitNetWorth;
        source.ZoneNetWorth = zoneNetWorth;
        source.ResourceCoef = resourceCoef;
        return source;
    }

    Ref<Health> Unit(int id, std::string_view more = "") {
        const Ref<SceneObject> unit = Spawn(
            fmt::format("position: [0, 0, 20]\nIDComponent: {{ID: {}}}\nCharacteristics:\nHealth:\n{}", id, more));
        Step();
        return unit->Get<Health>();
    }

    static std::vector<Ref<DropObject>> Objects() { return Scenes::FindAll<DropObject>(); }
    static void ClearField() { LevelUnload::OnBeforeUnloadScene.Raise(); }

    Loot items;
    int releases = 0;
};

// The Goblin's net worth of 4 makes 501 pay 4 wood with 4 objects. 502 pays its 40 once, although
// its id is listed twice, and is capped at 10 objects.
TEST_F(LootTest, AKillPaysItsEntitysDropsAtOnceAndTheirObjectsFlyToTheWall) {
    Unit(Goblin)->TechnicDeath();
    DropSearcherManager::SetBlockDrop(true);
    Unit(Goblin)->Death();
    DropSearcherManager::SetBlockDrop(false);
    EXPECT_EQ(releases, 0);

    Unit(Goblin)->Death();
    EXPECT_EQ(Stock::GetCount(Wood), 4);
    EXPECT_EQ(Stock::GetCount(Herb), 40);
    ASSERT_EQ(Objects().size(), 4u + 10u);

    // The flight is sampled at 0.45, 0.85 and 1.2 seconds: still near the unit at z = 20, then at
    // the origin, then gone.
    const Ref<Transform> first = Objects().front()->transform;
    RunFor(0.45f);
    EXPECT_GT(first->Position().z, 15);
    RunFor(0.4f);
    EXPECT_LT(Length(first->Position()), 1);
    RunFor(0.35f);
    EXPECT_THAT(Objects(), IsEmpty());
}

TEST_F(LootTest, ResourcesGrowWithTheUnitAndRoundTiesToEven) {
    // The count is net worth times coefficient, with a coefficient of 0 counting as 1 and a net
    // worth of 0 still giving one. 2.5 rounds to 2 and 3.5 to 4.
    const struct {
        float netWorth, coefficient;
        int count;
    } cases[] = {{0, 0, 1}, {2.5f, 1, 2}, {3.5f, 0, 4}, {3, 2, 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(DropManager::CalculateDrop({ScaledWood}, Source(c.netWorth, 0, c.coefficient)),
                  (Loot{{Wood, c.count}}));
    }

    // CalculateDrop() pays nothing itself. The 6 expected below is the loot of the last case,
    // which the two DropTempLoot() calls together pay once.
    EXPECT_EQ(Stock::GetCount(Wood), 0);
    DropManager::DropTempLoot({ScaledWood}, {});
    DropManager::DropTempLoot({ScaledWood}, {});
    EXPECT_EQ(Stock::GetCount(Wood), 6);
}

TEST_F(LootTest, EquipmentRarityFollowsTheZoneAndTheBestHitWins) {
    const auto roll = [&](float unitNetWorth, float zoneNetWorth) {
        items.clear();
        for (int kill = 0; kill < 4000; ++kill) DropManager::DropLoot({Rolled}, Source(unitNetWorth, zoneNetWorth));
    };
    // A net worth of 1000 makes the chance no obstacle, so the zone decides: below 1 nothing
    // drops, and at 1.9 Common alone is within reach.
    roll(1000, 0.9f);
    EXPECT_EQ(releases, 0);
    roll(1000, 1.9f);
    EXPECT_EQ(items, (Loot{{Common, 4000}}));

    // 30%, 9.6% and 0.3%, each less what the better ones take.
    roll(10, 3);
    // The better item is settled first: 4000 x 0.003 = 12, 4000 x 0.997 x 0.096 = 383, and 4000 x
    // 0.997 x 0.904 x 0.3 is about 1080. The tolerances are roughly three standard deviations.
    EXPECT_NEAR(items[Common], 1080, 90);
    EXPECT_NEAR(items[Uncommon], 383, 60);
    EXPECT_NEAR(items[Rare], 12, 10);
}

// Entry 506 works through the list in StartGameDropLootDataManager, two of each item: the Gun,
// then Rare, and its own Common once the list is used up. If the progress were not saved, the Gun
// would come again after the restart.
TEST_F(LootTest, ScriptedItemsComeFirstAndOnlyOnceInAGame) {
    DropManager::DropLoot({Scripted}, {});
    SaveAndRestart();
    DropManager::DropLoot({Scripted}, {});
    DropManager::DropLoot({Scripted}, {});
    EXPECT_EQ(items, (Loot{{Gun, 2}, {Rare, 2}, {Common, 2}}));
}

TEST_F(LootTest, ADropThatCannotBeFilledIsSkipped) {
    // 507 has no slot type, 508 offers just a Rare item that zone 1 does not reach, and 999 is not
    // defined.
    for (const int drop : {int{NoSlot}, int{OnlyRare}, 999}) DropManager::DropLoot({drop}, Source(1000, 1));
    EXPECT_EQ(releases, 0);
}

TEST_F(LootTest, ANamedUnitDropsOnceInAGameAndAnUnlimitedOneEveryTime) {
    const std::string once = "UnitDropComponent: {uniqueId: Boss, dropLootDatas: [{DropId: 501}]}";
    Unit(305, once)->TechnicDeath();
    EXPECT_EQ(releases, 0);
    Unit(305, once)->Death();
    SaveAndRestart();
    Unit(305, once)->Death();
    EXPECT_EQ(releases, 1);

    // The name Boss is already spent, but unlimited disregards that. Stock survives the restart,
    // so 4 + 4 makes 8.
    Unit(305, "UnitDropComponent: {uniqueId: Boss, unlimited: true, dropLootDatas: [{DropId: 501}]}")->Death();
    EXPECT_EQ(Stock::GetCount(Wood), 8);
}

TEST_F(LootTest, AReleaseCapsItsObjectsAndMayLeaveTheLootUnpaid) {
    DropManager::DropLoot({Unpaid}, Source(3, 0, 4));
    EXPECT_EQ(Objects().size(), 6u);
    EXPECT_EQ(Stock::GetCount(Herb), 0);
    EXPECT_EQ(releases, 1);

    ClearField();
    DropManager::DropLoot({OnePerUnit}, {});
    EXPECT_EQ(Objects().size(), 15u);
}

TEST_F(LootTest, PacksShareTheirCount) {
    // A pack object stands for up to 500, so 501 needs two and 2,000,000 stops at the limit of 10.
    // With both flags set, the limit passed in gives way to 15.
    const struct {
        int count;
        bool pack, onePerUnit;
        int objects;
    } cases[] = {{500, true, false, 1}, {501, true, false, 2}, {2'000'000, true, false, 10},
                 {40, true, true, 15},  {25, false, true, 10}, {3, false, false, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(DropObjectManager::GetDropCount(c.count, c.pack, c.onePerUnit, 10), c.objects);
    }

    const auto takeShares = [] {
        std::vector<int> shares;
        for (const Ref<DropObject> drop : Objects()) shares.push_back(drop->Count());
        ClearField();
        return shares;
    };
    DropObjectData pack;
    pack.DropPack = true;
    pack.DropPackCount = 3;
    DropObjectManager::SpawnDropObject(Wood, 10, Vec3(), pack, 3);
    // 10 / 3 leaves 1 over, which one of the objects carries; the test leaves open which. The
    // overload below gives equal shares of 3.
    EXPECT_THAT(takeShares(), UnorderedElementsAre(3, 3, 4));
    DropObjectManager::SpawnDropObject(Wood, Vec3(), 10, pack);
    EXPECT_THAT(takeShares(), ElementsAre(3, 3, 3));
}

TEST_F(LootTest, EachKindOfLootFindsItsTemplate) {
    // Gun inherits the Head slot, yet its weapon type wins. Rare is a Chest item with no template
    // listed and gets EquipDefault, Herb brings its own, and 131, whose template is a unit, falls
    // back to Default.
    const std::pair<int, std::string> cases[] = {{Gun, "Gun"},   {Common, "Helmet"}, {Rare, "Item"},
                                                 {Wood, "Wood"}, {Herb, "Gem"},      {131, "Drop"}};
    for (const auto& [id, name] : cases) {
        EXPECT_EQ(Templates::NameOf(DropObjectManager::GetPrefabComponent(id)->object), "Drops/" + name);
    }
}

TEST_F(LootTest, ALyingDropRestsOnTheGroundForItsLifetimeAndSoDoesItsNextLife) {
    DropObjectData look;
    look.LifeTime = 3;
    look.NameText = "Shiny";
    look.OutlineColor = Color::Red;
    DropObjectManager::SpawnDropObject(Rare, 1, Vec3(), look, 0);
    const Ref<DropObject> drop = Objects().at(0);
    EXPECT_EQ(drop->object->Get<Outline>()->color, Color::Red);
    EXPECT_EQ(Scenes::Find<WorldText>()->text, "Shiny");
    RunFor(3.1f);
    EXPECT_THAT(Objects(), IsEmpty());

    // The same object is used again, so nothing of its first life may linger: neither the 3 second
    // lifetime, nor the red outline, nor the name.
    DropObjectManager::SpawnDropObject(Rare, Axis::Up, 3, true, 1, 10, DropObjectAnim::DropInRadius);
    RunFor(5);
    ASSERT_THAT(Objects(), ElementsAre(drop));
    EXPECT_NEAR(drop->transform->Position().y, 0.25f, 0.2f);
    EXPECT_EQ(drop->object->Get<Outline>()->color, Color::FromBytes(0, 100, 255));
    EXPECT_FALSE(Scenes::Find<WorldText>());
}

TEST_F(LootTest, OnlyTheCollectingAndTheTimedMotionsRemoveTheirObjects) {
    using enum DropObjectAnim;
    for (const DropObjectAnim anim : {DropInRadiusWithRarityOutline, DropAndTake, DropAndTakeClear, DropAndTakeOneByOne,
                                      DropPackInRadius, DropToPlace}) {
        DropObjectManager::SpawnDropObject(Wood, {0, 2, 0}, 1, false, 50, 3, anim);
        // Growing must be finished after 0.4 seconds, and the motions that remove their objects
        // after 1.4. DropAndTakeClear and DropAndTakeOneByOne are among those that leave all three
        // in place.
        RunFor(0.4f);
        for (const Ref<DropObject> drop : Objects()) EXPECT_EQ(drop->transform->LocalScale(), Vec3(1));
        RunFor(1);
        const bool stays = anim != DropAndTake && anim != DropInRadiusWithRarityOutline;
        EXPECT_EQ(Objects().size(), stays ? 3u : 0u) << static_cast<int>(anim);
        ClearField();
    }
}

TEST_F(LootTest, ADropCanFlyOutOfTheOriginToWhereItWasPut) {
    const Vec3 place{3, 0, 20};
    DropObjectManager::SpawnDropObject(Wood, place, 1, true, 1, 1, DropObjectAnim::DropToPlaceAndTake);
    const Ref<DropObject> drop = Objects().at(0);
    drop->PlayDropToPlaceAnim(0);
    EXPECT_LT(Length(drop->transform->Position()), 0.26f);
    RunFor(0.87f);
    EXPECT_LT(Distance(drop->transform->Position(), place + Axis::Up), 1e-3f);
    RunFor(0.1f);
    EXPECT_THAT(Objects(), IsEmpty());
}

TEST(DropTables, BandsEndWhereTheNextBegins) {
    const std::pair<int, int> packs[] = {{1, 1}, {2, 1}, {3, 2}, {7, 2}, {8, 3}, {150, 7}, {999'999, 1}};
    for (const auto& [count, expected] : packs) {
        EXPECT_EQ(DropTypeManagerBase::GetDropPackCount(count), expected) << count;
    }

    // A band includes its upper end, so 2 belongs to the first and 2.1 to the second; past 5 there
    // is none. Comparing addresses lets the Chances stay empty.
    const DropScalerDataManager scaler{{{{0, 2}, {}}, {{2, 5}, {}}}};
    EXPECT_EQ(scaler.GetDropScaleData(2), &scaler.EquipmentDropScalerDatas[0].Chances);
    EXPECT_EQ(scaler.GetDropScaleData(2.1f), &scaler.EquipmentDropScalerDatas[1].Chances);
    EXPECT_EQ(scaler.GetDropScaleData(5.1f), nullptr);
}

}  // namespace
}  // namespace brimhold
