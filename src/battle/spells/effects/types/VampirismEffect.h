#pragma once

#include "battle/spells/effects/types/PeriodicEffect.h"

namespace brimhold {

/// Hurts like damage, and heals the source by a share of what the holder lost.
class VampirismEffect final : public PeriodicEffect {
public:
    void OnTick(Effect& effect) const override;
};

}  // namespace brimhold
