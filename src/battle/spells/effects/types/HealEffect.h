/*
 * Plugs hit points into the shared logic that picks targets and sizes a tick.
 */
#pragma once

#include "battle/spells/effects/types/RestoringEffect.h"

namespace brimhold {

/// Restores hit points.
class HealEffect final : public RestoringEffect {
public:
    void OnTick(Effect& effect) const override;

private:
    Level LevelOf(const Health& unit) const override;
};

}  // namespace brimhold
