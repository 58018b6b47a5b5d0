#pragma once

#include "data/records/RarityType.h"
#include "engine/base/Color.h"

namespace brimhold {

/// The colours by which an item's rarity is known.
struct RarityColors {
    Color front;
    Color border;

    static RarityColors Of(RarityType rarity);
};

}  // namespace brimhold
