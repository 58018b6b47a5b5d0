#pragma once

#include "battle/spells/effects/EffectManagerBase.h"

namespace brimhold {

/// Shoves the holder away from the wall.
class PushEffect final : public EffectManagerBase {
public:
    std::shared_ptr<Effect> CreateEffect(const EffectApplication& application) const override;
};

}  // namespace brimhold
