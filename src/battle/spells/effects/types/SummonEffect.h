#pragma once

#include "battle/spells/effects/EffectManagerBase.h"

namespace brimhold {

/// Calls units to the source's side, which die when it ends. A further hit replaces them.
class SummonEffect final : public EffectManagerBase {
public:
    std::shared_ptr<Effect> CreateEffect(const EffectApplication& application) const override;
    void OnRemoveEffect(Effect& effect) const override;

    /// The walkable point nearest to `pos`, if one is close.
    static std::optional<Vec3> GetClosesPosition(Vec3 pos);
};

}  // namespace brimhold
