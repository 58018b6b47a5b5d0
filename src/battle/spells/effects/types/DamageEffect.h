#pragma once

#include "battle/spells/effects/types/PeriodicEffect.h"

namespace brimhold {

/// Hurts, at once or every second.
class DamageEffect final : public PeriodicEffect {
public:
    void OnTick(Effect& effect) const override { Hurt(effect); }

    /// Deals one tick's damage, and returns the hit points that were really lost.
    static float Hurt(const Effect& effect);
};

}  // namespace brimhold
