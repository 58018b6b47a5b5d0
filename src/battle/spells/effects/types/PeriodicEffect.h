#pragma once

#include "battle/spells/effects/EffectManagerBase.h"

namespace brimhold {

/// An effect that, if it lasts, ticks again every second.
class PeriodicEffect : public EffectManagerBase {
public:
    std::shared_ptr<Effect> CreateEffect(const EffectApplication& application) const override;

protected:
    ~PeriodicEffect() = default;
};

}  // namespace brimhold
