/*
 * Tests how entity files become entities, how records are looked up, and how scene objects are
 * found by id. Most tests provide YAML text, let the first look-up load it and compare the results
 * with the logged errors. The clone test reads the files by hand instead, and the last two spawn
 * objects and destroy them to see what the look-ups still return.
 */
#include "data/SerializedDictionary.h"
#include "data/authoring/ZorvikDataHelper.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/entities/EntityFiles.h"
#include "data/objects/CacheComponents.h"
#include "data/objects/IDComponent.h"
#include "data/objects/ObjectRegistry.h"
#include "data/records/CardRecords.h"
#include "data/records/UnitRecords.h"
#include "engine/content/ContentFiles.h"
#include "engine/platform/Assets.h"
#include "support/GameTest.h"

namespace brimhold {
namespace {

using Entities = EntitiesDataManager;
using EntitiesTest = GameTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(EntitiesTest, EntitiesAreFoundByIdKindAndRecordType) {
    // The folder gives the entities their type, which entity 5 overrides. Entity 314 copies 306
    // although that one stands below it, and a record without an id belongs to the manager.
    Assets::Provide("Data/Entities/Enemy/Meadow.yaml", R"(
314: {from: 306, Name: Chief, AutoAttackDamageComponent: {Damage: 9}}
306: {Name: Goblin, AutoAttackDamageComponent: {Damage: 4, DamageType: Physic}, SpellsList: }
5:
  Type: Card
  CardDataComponent: {Levels: [{AdditionalComponents: {DiceSideUpgradeCardData: {UpgradeData: {Top: 2}}}}]}
CardsListDataComponent: {Cards: [5]}
)");
    // The ids keep the order of the file and are not sorted.
    EXPECT_THAT(Entities::GetEntitiesByTypeIds(EntityType::Enemy), ElementsAre(314, 306));
    EXPECT_THAT(Entities::GetEntitiesByType(EntityType::Quest), IsEmpty());
    EXPECT_EQ(Entities::GetEntity(314)->ItemName(), "314:Chief");

    const auto& attack = Entities::GetComponent<AutoAttackDamageComponent>(314);
    EXPECT_EQ(attack.Damage, 9);
    // 314 sets only the Damage, so the DamageType comes from 306: records are merged field by
    // field.
    EXPECT_EQ(attack.DamageType, DamageType::Physic);
    // A record written without a value still counts as present.
    EXPECT_TRUE(Entities::HasComponent<SpellsList>(306));
    EXPECT_FALSE(Entities::HasComponent<SpellsList>(5));

    const auto& level = Entities::GetComponent<CardDataComponent>(5).Levels.at(0);
    EXPECT_EQ(FindRecord<DiceSideUpgradeCardData>(level.AdditionalComponents)->UpgradeData.at(DiceFace::Top), 2);
    EXPECT_THAT(Entities::GetManagerData<CardsListDataComponent>()->Cards, ElementsAre(5));
    EXPECT_EQ(Entities::GetManagerData<SpellsList>(), nullptr);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(EntitiesTest, AMissingEntityIsLoggedAndGivesDefaults) {
    // Asking for the type is a quiet way to probe an id, while asking for a component logs the
    // missing entity.
    EXPECT_EQ(Entities::GetEntityType(9), EntityType::None);
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(Entities::GetComponent<AutoAttackDamageComponent>(9).Damage, 0);
    EXPECT_THAT(errors, ElementsAre("Missing entity 9"));
}

TEST_F(EntitiesTest, TheLaterOfTwoEntitiesWithOneIdWins) {
    AddEntities("1: {Type: Card, Name: First}");
    AddEntities("1: {Type: Card, Name: Second}");
    EXPECT_EQ(Entities::GetEntity(1)->ItemNameShort, "Second");
    // The replaced entity must not leave its id in the list a second time.
    EXPECT_THAT(Entities::GetEntitiesByTypeIds(EntityType::Card), ElementsAre(1));
}

TEST_F(EntitiesTest, ABrokenFileStopsTheLoadOnceAndIsNamed) {
    // In order: an unknown field, a record given twice, a copy of a missing entity, two entities
    // that copy each other, a manager record given twice and an id that isn't a number.
    for (const char* yaml : {"1: {Nmae: x}", "1: {SpellsList: , SpellsList#2: }", "1: {from: 2}",
                             "{1: {from: 2}, 2: {from: 1}}", "{SpellsList: , SpellsList#2: }", "1x: {}"}) {
        Restart();
        Assets::Provide("Data/Entities/Broken.yaml", yaml);
        EXPECT_THAT(&Entities::Initialization, testing::ThrowsMessage<ContentError>(HasSubstr("Broken.yaml:1:")))
            << yaml;
        // A failed load isn't tried again, so the second call returns quietly.
        EXPECT_NO_THROW(Entities::Initialization());
    }
}

TEST_F(EntitiesTest, ACloneSharesTheRecordsAndKeepsItsOwnIdentity) {
    Assets::Provide("Data/Entities/Pair.yaml", R"(
1: {Type: Enemy, Name: Goblin, LocaleName: Gob, Enabled: false, Sprite: Resources/Gold, SpellsList: {Spells: [5]}}
2: {Type: Card, Name: Blank, LocaleName: Mine}
)");
    const EntityFiles files(Entities::SCRIPTABLE_OBJECTS_PATH);
    const EntityAsset goblin = files.Read(files.Entities()[0]);
    EntityAsset card = files.Read(files.Entities()[1]);

    // Clone fills the card itself and returns it, which is why clearing the card below empties the
    // clone as well.
    const EntityData& clone = EntityAsset::Clone(goblin, card).Entity;
    // The name comes from the source even though the card had its own, while the id, Type and
    // LocaleName stay those of the card.
    EXPECT_EQ(clone.ItemName(), "2:Goblin");
    EXPECT_EQ(clone.Type, EntityType::Card);
    EXPECT_EQ(clone.LocaleName, "Mine");
    EXPECT_FALSE(clone.Enabled);
    EXPECT_EQ(card.IconView().Name(), "Resources/Gold");
    // Pointers are compared here: both entities use the same record, not two equal ones.
    EXPECT_EQ(clone.FindComponent<SpellsList>(), goblin.Entity.FindComponent<SpellsList>());

    card.Clear();
    EXPECT_FALSE(Entities::HasComponent(&clone, typeid(SpellsList)));
    // Clearing the clone only lets go of the shared record, and the source keeps it.
    EXPECT_TRUE(Entities::HasComponent(&goblin.Entity, typeid(SpellsList)));
}

TEST_F(EntitiesTest, AResourceFieldOffersEveryResourceAndNothingElse) {
    AddEntities("{25: {Type: Resource, Name: Gold}, 5: {Type: Card, Name: Haste}}");
    EXPECT_EQ(ZorvikDataHelper::GetResourceChoices(), (ZorvikDataHelper::Choices{{"Gold", 25}}));
}

TEST_F(EntitiesTest, AStoredMapTakesTheLastValueOfAKeyAndStopsAtTheShorterList) {
    // The pairs are 2:a, an empty key that is skipped, 1:b and 2:c; key 3 has no value left. Key 2
    // ends up with c but keeps its first place.
    auto map = ContentFiles::Parse("{keyData: [2, ~, 1, 2, 3], valueData: [a, x, b, c]}", "map")
                   .As<IntStringSerializableDictionary>();
    // This writes the map back into the two lists that are stored.
    map.OnBeforeSerialize();
    EXPECT_THAT(map.keyData, ElementsAre(2, 1));
    EXPECT_THAT(map.valueData, ElementsAre("c", "b"));
    // A plain mapping is accepted as well as the two lists.
    EXPECT_EQ(ContentFiles::Parse("{4: d}", "map").As<IntStringSerializableDictionary>().at(4), "d");
}

using SceneLookUpTest = GameTest;

TEST_F(SceneLookUpTest, ADestroyedComponentIsNeverHandedOut) {
    const Ref<SceneObject> unit = Spawn("{IDComponent: {ID: 1}, IDComponent#2: {ID: 2}}");
    EXPECT_EQ(GetID(unit), 1);
    CacheComponents::RemoveCachedComponent<IDComponent>(unit);
    Step();
    // With the first component gone after a frame, the look-up must move on to the second and not
    // return a remembered one.
    EXPECT_EQ(GetID(unit), 2);
    DestroyNow(unit);
    EXPECT_EQ(GetID(unit), 0);
}

TEST_F(SceneLookUpTest, TheRegistryHoldsOnlyWhatStillExists) {
    using List = std::vector<Ref<SceneObject>>;
    const Ref<SceneObject> holder = Spawn(R"(
SceneObjectsRegistry: {ID: one, component: A}
SceneObjectsRegistry#2: {ID: all, components: [A, B]}
/A: {}
/B: {}
)");
    const Ref<SceneObject> a = holder->transform->Find("A")->object;
    EXPECT_EQ(ObjectRegistry::GetObject<Ref<SceneObject>>("one"), a);
    // An id registered for a single object gives nothing when a list is asked for.
    EXPECT_FALSE(ObjectRegistry::GetObject<List>("one"));

    DestroyNow(a);
    EXPECT_FALSE(ObjectRegistry::GetObject<Ref<SceneObject>>("one"));
    // Only B is left, since destroyed objects are taken out of a list and the rest of it stays
    // valid.
    EXPECT_EQ(ObjectRegistry::GetObject<List>("all").value().size(), 1u);

    Spawn("SceneObjectsRegistry: {ID: all}");
    EXPECT_THAT(errors, ElementsAre("Id already exist:all"));
    DestroyNow(holder);
    // The registry that was refused as a duplicate doesn't take over the id when the first owner
    // goes.
    EXPECT_FALSE(ObjectRegistry::GetObject<List>("all"));
}

}  // namespace
}  // namespace brimhold
