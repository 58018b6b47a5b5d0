/*
 * Stores boosts by ability and card, and keeps one merged list per ability. `AddBoost` and
 * `RemoveBoost` rebuild that list after a change, so `GetBoosts` need not sum.
 */
#include "battle/flow/cards/CardsUnitBoosts.h"

#include "battle/units/stats/Characteristics.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {

void CardsUnitBoosts::AddBoost(const std::string& abilityUniqueId, int cardId, CharacteristicBoostList boosts) {
    allBoosts[abilityUniqueId][cardId] = std::move(boosts);
    CacheBoost(abilityUniqueId);
}

void CardsUnitBoosts::RemoveBoost(const std::string& abilityUniqueId, int cardId) {
    auto* cards = allBoosts.Find(abilityUniqueId);
    if (cards && cards->erase(cardId)) CacheBoost(abilityUniqueId);
}

CharacteristicBoostList CardsUnitBoosts::GetBoosts(const std::string& abilityUniqueId) const {
    return cachedBoosts.ValueOr(abilityUniqueId);
}

void CardsUnitBoosts::ApplyBoosts(Ref<Health> unitHealth, const std::string& abilityUniqueId) const {
    // An ability without boosts passes an empty list; skipping the call would leave old boosts on
    // a reused unit.
    unitHealth->Characteristics()->SetBoost(CHARACTERISTICS_SOURCE_ID, GetBoosts(abilityUniqueId).Boosts);
}

void CardsUnitBoosts::CacheBoost(const std::string& abilityUniqueId) {
    CharacteristicBoostList merged;
    // The ability's entry outlives its last card, so `at` still finds it and the merge yields an
    // empty list.
    for (const auto& [cardId, list] : allBoosts.at(abilityUniqueId)) {
        for (const CharacteristicBoostValue& boost : list.Boosts) merged.AddBoost(boost);
    }
    cachedBoosts[abilityUniqueId] = std::move(merged);
}

}  // namespace brimhold
