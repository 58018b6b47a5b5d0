#pragma once

#include "engine/base/Reflection.h"

namespace brimhold {

enum class BattleUnitState {
    /// Dead, or not yet activated.
    None,
    /// It has a target.
    Battle,
    /// It is looking for one.
    Idle,
};
ENGINE_ENUM(BattleUnitState, None, Battle, Idle)

}  // namespace brimhold
