#pragma once

#include "battle/spells/effects/EffectManagerBase.h"

namespace brimhold {

/// Knocks the holder down. The fall keeps its own time, whatever the effect's duration.
class EarthquakeEffect final : public EffectManagerBase {
public:
    std::shared_ptr<Effect> CreateEffect(const EffectApplication& application) const override;
};

}  // namespace brimhold
