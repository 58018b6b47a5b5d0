#pragma once

#include "battle/spells/effects/types/PeriodicEffect.h"

namespace brimhold {

/// An effect that refills something, and is cast on those who have least of it.
class RestoringEffect : public PeriodicEffect {
public:
    /// Only an exact side matches, and nobody who is full.
    std::vector<TargetPair> GetTarget(HealthType side, std::vector<TargetPair> availableTargets) const override;

protected:
    struct Level {
        float current = 0;
        float maximum = 0;
    };

    ~RestoringEffect() = default;
    virtual Level LevelOf(const Health& unit) const = 0;
    /// What one tick restores.
    float Amount(const Effect& effect) const;
};

}  // namespace brimhold
