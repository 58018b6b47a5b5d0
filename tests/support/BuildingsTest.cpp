/*
 * Starts a quiet battle over a small set of buildings, abilities and cards, and lets a test raise
 * buildings and draw up card offers directly. The entities stand in for the shipped card settings,
 * and the constructor provides them before Launch because the game reads them as it starts. Build
 * goes through the save data and the building manager, as the upgrades of a building are kept in
 * its save. The Offer methods differ in the holder and the owner that they name for a card.
 */
#include "support/BuildingsTest.h"

#include "battle/flow/InGameManager.h"
#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "battle/flow/cards/InGameCardsManager.h"
#include "engine/platform/Assets.h"

namespace brimhold {
namespace {

// Entries build on each other through `from`, so a change to one reaches those that extend it.
// 9202 takes its prefab and cooldown from 9201 and changes the order of the abilities; 9212 and
// 9213 start from 9211. The cards get their three levels from 9230. 9233 lists data for two levels
// only, which leaves its third without any, while 9235 repeats 9234 under another id so that two
// cards of the same effect can meet on one ability.
constexpr const char* Entities = R"(
CardsManagerData:
  BuildingCard: 9230
  AllMainCards: [9230, 9236]
  DefaultCards: [9230, 9231, 9232, 9233, 9234, 9235, 9236]
  DefaultBuildings: [9201, 9202]

9200: {Name: Thing, Description: Does a thing., Sprite: Kit/Star}
9201:
  from: 9200
  Name: Tower
  PrefabData: "@Test/Building"
  CharacteristicBoostList: {MaxHealth: 1}
  BuildingDataComponent: {Cooldown: 4, Abilities: [9211, 9212, 9213]}
  CardsListDataComponent: {Cards: [9231]}
9202: {from: 9201, Name: Camp, BuildingDataComponent: {Abilities: [9213, 9211, 9212]}}

9211:
  from: 9200
  AbilityComponentData: {Type: UseSpell, SpellId: 9220, MaxLevel: 10}
  CardsListDataComponent: {Cards: [9232, 9233]}
9212: {from: 9211, AbilityComponentData: {TargetSettings: TryDifferentTargets}, CardsListDataComponent: {Cards: [9232]}}
9213: {from: 9211, AbilityComponentData: {Type: Spawn, SpawnUnitId: 9104}, CardsListDataComponent: {Cards: [9234, 9235]}}
9220:
  SpellData:
    AttackType: Single
    AutoTarget: true
    Target: Enemy
    Effects: [{Type: Damage, Value: 18, UniqueEffectId: hit}]
    SpellViewData: {ProjectileSpeed: 12}

9230: {from: 9200, CardDataComponent: {CardType: CreateBuilding, MaxLevel: 3}}
9231: {from: 9230, CardDataComponent: {CardType: Cooldown, ValueByLevel: 0.25}}
9232: {from: 9230, CardDataComponent: {CardType: AbilityCount, ValueByLevel: 1.5}}
9233:
  from: 9230
  CardDataComponent:
    CardType: UnitModificator
    Levels:
      - AdditionalComponents: {ModificatorMainData: {SpellId: 9220, Modificators: [{Type: EffectDataValue, UniqueId: hit, Value: 10}]}}
      - AdditionalComponents: {ModificatorMainData: {SpellId: 9220, Modificators: [{Type: EffectDataValue, UniqueId: hit, Value: 20}]}}
9234:
  from: 9230
  CardDataComponent:
    CardType: UnitCharacteristic
    Levels:
      - AdditionalComponents: {CharacteristicBoostList: {MaxHealth: 10}}
      - AdditionalComponents: {CharacteristicBoostList: {MaxHealth: 30}}
      - AdditionalComponents: {CharacteristicBoostList: {MaxHealth: 50}}
9235: {from: 9234}
9236:
  from: 9230
  CardDataComponent: {CardType: CubeSide, Levels: [AdditionalComponents: {DiceSideUpgradeCardData: {UpgradeData: {Bottom: 1}}}]}
)";

}  // namespace

BuildingsTest::BuildingsTest() {
    // This is the path of the shipped file, so the entities take its place instead of adding to
    // it.
    Assets::Provide("Data/Entities/Settings/Cards.yaml", Entities);
    // The prefab named by 9201, which 9202 inherits. It must exist before a building is created.
    AddTemplate("Test/Building", "{from: Buildings/Base, IDComponent: {ID: 9201}}");
    Launch();
    StartQuietBattle();
}

Ref<InGameBuilding> BuildingsTest::Build(int buildingId, std::vector<int> levels) {
    // The levels go into the save first, so that they are in place when the building is created.
    // They stay there, and a later Build of the same id overwrites them.
    BuildingsUpgradeSaveManager::GetBuildingSave(buildingId).UpgradesLevels = std::move(levels);
    InGameManager::InGameBuildingManager()->CreateNewBuilding(buildingId);
    // Relies on the new building being the last on the field, so nothing else may be created in
    // between.
    return InGameBuildingManager::BuildingsOnField().back();
}

InGameCardData BuildingsTest::Offer(Ref<InGameBuilding> building, int cardId, int abilityId) {
    // An ability id of 0 means that the card belongs to the building itself. For a Tower,
    // HasteCard is offered for 9201, and DamageCard with Shot for 9211.
    return InGameCardsManager::CreateCardData(building->HolderUniqueId, abilityId ? abilityId : building->BuildingId,
                                              cardId);
}

InGameCardData BuildingsTest::Offer(int cardId) {
    // Main cards belong to no building, so the holder and the owner are both the main ones.
    return InGameCardsManager::CreateCardData(InGameManager::MainHolderUniqueId(), InGameCardData::MainHolderId,
                                              cardId);
}

}  // namespace brimhold
