#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/spells/casting/SpellTarget.h"
#include "battle/spells/records/SpellData.h"

namespace brimhold {

class Effect;
class EffectReceiver;
struct EffectApplication;

/// Turns rows into effects through the manager of their type, stacks repeated hits, and knows the kept effects by
/// source, so that they can end with their aura or their caster. It also picks the targets of a spell.
class EffectsManager {
public:
    /// The types that count towards a spell's damage.
    static constexpr std::array DamageEffects{EffectType::Damage};

    /// The candidates that the spell's first row can be used on, the best first.
    static SpellTarget GetTarget(const SpellData& spellData, HealthType casterHealthType,
                                 std::vector<TargetPair> availableTargets, Ref<Health> casterHealth);
    /// Takes the caster off the list when the spell says so.
    static void CheckIgnoredTargets(const SpellData& spellData, std::vector<TargetPair>& availableTargets,
                                    Ref<Health> casterHealth);

    static void ApplyEffect(const EffectApplication& application);
    static void OnTick(Effect& effect);

    /// Ends a kept effect; one that has ended is left alone.
    static void RemoveEffect(Effect& effect);
    /// Ends a source's effects on all receivers. If they were applied to outlast it, this once nothing happens.
    static void RemoveEffects(const std::string& sourceId);
    static void RemoveEffects(Ref<EffectReceiver> effectReceiver, const std::string& sourceId,
                              bool ignoreMissingEffects);
    /// The same for every source under which the unit has effects on anybody.
    static void OnDeathCaster(Ref<Health> casterHealth);

    /// How many effects are kept, over all receivers.
    static int KeptEffectCount();
};

}  // namespace brimhold
