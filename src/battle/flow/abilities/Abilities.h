#pragma once

#include <string>
#include <vector>

#include "battle/flow/abilities/InGameAbilityData.h"

namespace brimhold {

/// The ability slots of a building in battle. The `Health` beside it is the source of all that they do.
class Abilities : public Component {
public:
    /// Stands for the ability of a locked slot.
    static constexpr int None = -1;

    /// By ability id.
    OrderedMap<int, InGameAbilityData> InGameAbilitiesData;

    /// `abilities` holds an id for each slot.
    void Initialization(const std::vector<int>& abilities, int buildingId, std::string holderUniqueId);
    /// An ability that already stands in a slot is logged and refused.
    void AddAbility(int abilityId, int abilityIndex, int buildingId);
    std::vector<int> GetAvailableIndexes() const;

    /// An empty slot does nothing.
    void UseAbility(int index, int cubeCount);

    // Null when no slot fits.
    InGameAbilityData* GetAbilityByIndex(int index);
    InGameAbilityData* GetAbilityBySourceId(const std::string& sourceId);

private:
    OrderedMap<int, int> abilityIndexToAbilityId;
    Ref<Health> health;
    std::string holderUniqueId;

    ENGINE_COMPONENT(Abilities, Component, ())
};

}  // namespace brimhold
