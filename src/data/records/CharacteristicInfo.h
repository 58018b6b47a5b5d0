#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Whether percent debuffs each take from what remains, or only the strongest counts.
enum class CharacteristicDebuffPercentBehaviour { RemainingPercent, MaxPercent };
ENGINE_ENUM(CharacteristicDebuffPercentBehaviour, RemainingPercent, MaxPercent)

/// The limits of a characteristic, and how windows show it.
struct CharacteristicInfo {
    bool IsPercent = false;
    bool RoundedOnly = false;
    float MinimumValue = 0;
    /// 0 is no upper limit.
    float MaximumValue = 0;
    brimhold::CharacteristicDebuffPercentBehaviour CharacteristicDebuffPercentBehaviour =
        brimhold::CharacteristicDebuffPercentBehaviour::RemainingPercent;

    ENGINE_RECORD(CharacteristicInfo,
                  (IsPercent, RoundedOnly, MinimumValue, MaximumValue, CharacteristicDebuffPercentBehaviour))
};

}  // namespace brimhold
