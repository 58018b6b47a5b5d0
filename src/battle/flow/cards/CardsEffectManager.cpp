/*
 * Turns a card's level-up into its effect on the battle. OnLevelUp finds the card's design and
 * branches on its type: charges and cooldowns are written straight to the ability or building,
 * unit boosts and spell modificators are filed under the ability's source id, and side upgrades go
 * to the main die. The Require helpers log what they cannot find and return null, and the effect
 * is then skipped.
 */
#include "battle/flow/cards/CardsEffectManager.h"

#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerUnitSpawner.h"
#include "battle/flow/buildings/InGameBuilding.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "battle/flow/cards/CardsUnitBoosts.h"
#include "battle/flow/cards/CardsUnitModificators.h"
#include "battle/flow/cards/InGameCardsManager.h"
#include "battle/flow/dice/Dice.h"
#include "battle/flow/dice/DiceManager.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/records/CardRecords.h"

namespace brimhold {
namespace {

// Null when the holder has no building on the field or that building lacks the ability, so callers
// must check.
InGameAbilityData* RequireAbility(const InGameCardData& card) {
    const Ref<InGameBuilding> building = InGameBuildingManager::FindOnField(card.HolderUniqueId);
    InGameAbilityData* ability = building ? building->GetInGameAbilityData(card.AbilityId) : nullptr;
    if (!ability) Log::Error("Card {} belongs to no ability on the field", card.CardId);
    return ability;
}

template <class T>
const T* RequireLevelData(const CardDataComponent& design, int level) {
    // Levels count from 1 and the list from 0: level 3 reads Levels[2]. A level past the end is
    // logged and gives null.
    const T* data =
        HasIndex(design.Levels, level - 1) ? FindRecord<T>(design.Levels[level - 1].AdditionalComponents) : nullptr;
    if (!data) Log::Error("Missing level boost");
    return data;
}

// The total for the level, not the step from the one before: 0.5 per level gives 1.5 at level 3.
// Callers must assign it, as adding it would count earlier levels twice.
float ValueAtLevel(const InGameCardData& card, const CardDataComponent& design) {
    return design.ValueByLevel * static_cast<float>(card.Level);
}

void AddCharges(const InGameCardData& card, const CardDataComponent& design) {
    if (InGameAbilityData* ability = RequireAbility(card)) {
        // The fraction is dropped: at 0.5 per level, level 1 gives no extra charge, and levels 2
        // and 3 give one.
        ability->InGameCardsAdditionalCount = TruncateToInt(ValueAtLevel(card, design));
    }
}

void ShortenCooldown(const InGameCardData& card, const CardDataComponent& design) {
    if (const Ref<InGameBuilding> building = InGameBuildingManager::FindOnField(card.HolderUniqueId)) {
        // A fraction of the default cooldown: 0.05 per level at level 4 sets 0.2, which turns 10
        // seconds into 8.
        building->ReducedCooldown = ValueAtLevel(card, design);
    }
}

void BoostUnits(const InGameCardData& card, const CardDataComponent& design) {
    const InGameAbilityData* ability = RequireAbility(card);
    const auto* boosts = RequireLevelData<CharacteristicBoostList>(design, card.Level);
    // Checked after both lookups, so a card that lacks both gets both errors logged.
    if (!ability || !boosts) return;
    InGameManager::PlayerUnitSpawner()->CardsUnitBoosts.AddBoost(ability->SourceData.SourceId, card.CardId, *boosts);
}

void ModifySpell(const InGameCardData& card, const CardDataComponent& design) {
    const InGameAbilityData* ability = RequireAbility(card);
    const auto* data = RequireLevelData<ModificatorMainData>(design, card.Level);
    if (!ability || !data) return;
    // Filed under the same source id by which InGameBuilding::OnUpdateModificators recognizes its
    // own ability.
    InGameManager::CardsModificators().AddModificator(ability->SourceData.SourceId, card.CardId, *data);
}

void UpgradeDie(const CardDataComponent& design) {
    // Reads the first level's data whatever the card's level, so a further level-up applies the
    // same face upgrades again.
    const auto* upgrade = RequireLevelData<DiceSideUpgradeCardData>(design, 1);
    if (!upgrade) return;
    const Ref<Dice> dice = InGameManager::DiceManager()->GetMainDice();
    for (const auto& [face, count] : upgrade->UpgradeData) dice->UpgradeFace(face, count);
}

}  // namespace

void CardsEffectManager::Initialization() {
    InGameCardsManager::OnLevelUp.AddUnique(&CardsEffectManager::OnLevelUp);
}

void CardsEffectManager::OnLevelUp(const InGameCardData& card) {
    const auto* design = EntitiesDataManager::FindComponent<CardDataComponent>(card.CardId);
    if (!design) {
        Log::Error("Entity {} is no card", card.CardId);
        return;
    }
    switch (design->CardType) {
        case CardEffectType::AbilityCount: return AddCharges(card, *design);
        case CardEffectType::Cooldown: return ShortenCooldown(card, *design);
        case CardEffectType::UnitCharacteristic: return BoostUnits(card, *design);
        case CardEffectType::UnitModificator: return ModifySpell(card, *design);
        case CardEffectType::CubeSide: return UpgradeDie(*design);
        // Levelling such a card changes nothing here.
        case CardEffectType::CreateBuilding: return;
    }
}

}  // namespace brimhold
