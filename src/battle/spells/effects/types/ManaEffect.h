#pragma once

#include "battle/spells/effects/types/RestoringEffect.h"

namespace brimhold {

/// Restores the mana of a holder that has any.
class ManaEffect final : public RestoringEffect {
public:
    void OnTick(Effect& effect) const override;

private:
    Level LevelOf(const Health& unit) const override;
};

}  // namespace brimhold
