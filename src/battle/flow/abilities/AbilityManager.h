#pragma once

#include "battle/flow/abilities/InGameAbilityData.h"

namespace brimhold {

/// Turns one use of an ability into units, or into a series of casts. Each cast promises its damage to its target, so
/// that later ones, from any building, pass over an enemy that is as good as dead.
class AbilityManager {
public:
    /// With the count on the die's face.
    static inline StaticEvent<const InGameAbilityData&, int> OnUseAbility;

    static void UseAbility(Ref<Health> health, const InGameAbilityData& ability, int cubeCount);
    /// Spreads `count` casts over the next moments. Each picks its target when its turn comes.
    static void Attack(const AbilityComponentData& abilityData, Ref<Health> health, SourceData sourceData, int count);
    /// The value of the spell's first row, before any card or power.
    static float GetDefaultSpellDamage(int spellId);
};

}  // namespace brimhold
