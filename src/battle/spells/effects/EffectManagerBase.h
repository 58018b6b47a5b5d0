#pragma once

#include <memory>
#include <vector>

#include "battle/spells/effects/Effect.h"
#include "battle/units/targeting/TargetPair.h"

namespace brimhold {

/// What one type of effect does when it is created, ticks and ends, and whom it is cast on. Managers hold no state.
class EffectManagerBase {
public:
    /// Null for a type that has no manager.
    static const EffectManagerBase* For(EffectType type);
    /// The side that a spell's target means for a caster: spells are written as the player's side sees them.
    static HealthType GetCorrectHealthType(HealthType casterHealthType, HealthType spellTargetHealthType);

    /// Null when the row can do nothing here.
    virtual std::shared_ptr<Effect> CreateEffect(const EffectApplication& application) const;
    virtual void OnTick(Effect&) const {}
    virtual void OnRemoveEffect(Effect&) const {}
    /// Those of the side, in the order given.
    virtual std::vector<TargetPair> GetTarget(HealthType side, std::vector<TargetPair> availableTargets) const;

protected:
    ~EffectManagerBase() = default;
};

}  // namespace brimhold
