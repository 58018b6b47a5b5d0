#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// How precious an item or a card is.
enum class RarityType { Common, Uncommon, Rare, Mythic, Legendary, Epic };
ENGINE_ENUM(RarityType, Common, Uncommon, Rare, Mythic, Legendary, Epic)

}  // namespace brimhold
