#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// The kind of a hero's tool or gear.
enum class PlayerUpgradeType { None, Axe, Pick, Sword, Armor, Bow };
ENGINE_ENUM(PlayerUpgradeType, None, Axe, Pick, Sword, Armor, Bow)

}  // namespace brimhold
