#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// How briskly a fighter turns to its target.
inline constexpr float CombatTurnRate = 10;

/// This frame's part of a turn towards `point`, by yaw alone. The higher the rate, the sooner it is done.
void TurnTowards(Transform& transform, Vec3 point, float rate = CombatTurnRate);

}  // namespace brimhold
