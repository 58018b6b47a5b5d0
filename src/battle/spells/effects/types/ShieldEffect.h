#pragma once

#include "battle/spells/effects/EffectManagerBase.h"

namespace brimhold {

/// Adds to the holder's shield while it lasts. A further hit renews it in full.
class ShieldEffect final : public EffectManagerBase {
public:
    std::shared_ptr<Effect> CreateEffect(const EffectApplication& application) const override;
    void OnRemoveEffect(Effect& effect) const override;
};

}  // namespace brimhold
