#pragma once

#include <string>

#include "battle/units/stats/CharacteristicBoostList.h"

namespace brimhold {

class Health;

/// The stat boosts that this battle's cards give to the units of each ability. They reach a unit when it is spawned.
class CardsUnitBoosts {
public:
    static constexpr const char* CHARACTERISTICS_SOURCE_ID = "CardsUnitBoosts";

    /// Replaces what the same card gave before.
    void AddBoost(const std::string& abilityUniqueId, int cardId, CharacteristicBoostList boosts);
    void RemoveBoost(const std::string& abilityUniqueId, int cardId);
    /// The sum of the ability's cards.
    CharacteristicBoostList GetBoosts(const std::string& abilityUniqueId) const;
    /// Also clears what a pooled unit had in its last life.
    void ApplyBoosts(Ref<Health> unitHealth, const std::string& abilityUniqueId) const;

private:
    void CacheBoost(const std::string& abilityUniqueId);

    /// By ability, then by card.
    OrderedMap<std::string, OrderedMap<int, CharacteristicBoostList>> allBoosts;
    OrderedMap<std::string, CharacteristicBoostList> cachedBoosts;
};

}  // namespace brimhold
