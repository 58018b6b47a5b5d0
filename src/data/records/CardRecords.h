#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "data/records/DiceFace.h"

namespace brimhold {

enum class CardEffectType { AbilityCount, Cooldown, CreateBuilding, UnitCharacteristic, UnitModificator, CubeSide };
ENGINE_ENUM(CardEffectType, AbilityCount, Cooldown, CreateBuilding, UnitCharacteristic, UnitModificator, CubeSide)

/// One level of a card.
struct CardLevelData {
    std::string Description;
    std::vector<AnyRecord> AdditionalComponents;

    ENGINE_RECORD(CardLevelData, (Description, AdditionalComponents))
};

/// A card offered at a level-up in battle.
struct CardDataComponent {
    CardEffectType CardType = CardEffectType::AbilityCount;
    float ValueByLevel = 0;
    float ValueByLevel2 = 0;
    float ValueByLevel3 = 0;
    int MaxLevel = 0;
    /// Entry k describes level k + 1.
    std::vector<CardLevelData> Levels;

    ENGINE_RECORD(CardDataComponent, (CardType, ValueByLevel, ValueByLevel2, ValueByLevel3, MaxLevel, Levels))
};

/// The cards that belong to a building or an ability.
struct CardsListDataComponent {
    std::vector<int> Cards;

    ENGINE_RECORD(CardsListDataComponent, (Cards))
};

/// The activations that a die card adds to each face.
struct DiceSideUpgradeCardData {
    OrderedMap<DiceFace, int> UpgradeData;

    ENGINE_RECORD(DiceSideUpgradeCardData, (UpgradeData))
};

}  // namespace brimhold
