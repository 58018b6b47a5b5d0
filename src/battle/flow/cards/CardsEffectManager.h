#pragma once

#include "battle/flow/cards/InGameCardData.h"

namespace brimhold {

/// Makes a picked card take effect. Each level replaces what the one before it gave, except that a die card adds to
/// its faces every time. A card whose data is missing is logged and does nothing.
class CardsEffectManager {
public:
    /// Starts listening to the picks; a second call does not listen twice.
    static void Initialization();
    static void OnLevelUp(const InGameCardData& card);
};

}  // namespace brimhold
