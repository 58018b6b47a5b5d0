#pragma once

#include "core/Prelude.h"
#include "engine/base/Color.h"

namespace brimhold {

/// The background colours of the rows that show a characteristic.
class AdminCharacteristicsColors {
public:
    /// Teal for one that has no colour of its own.
    static Color GetColor(int characteristicId);
};

}  // namespace brimhold
