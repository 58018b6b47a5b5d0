#pragma once

#include "battle/spells/effects/EffectManagerBase.h"

namespace brimhold {

/// Boosts or weakens the holder's characteristics while it lasts, by the row's `CharacteristicBoostList`.
class CharactersticChangeEffect final : public EffectManagerBase {
public:
    void OnTick(Effect& effect) const override;
    void OnRemoveEffect(Effect& effect) const override;
};

}  // namespace brimhold
