#pragma once

#include "engine/base/Reflection.h"

namespace brimhold {

/// The side that a unit fights on, or that a spell is aimed at.
enum class HealthType { None, Ally, Enemy, Neutral, All };
ENGINE_ENUM(HealthType, None, Ally, Enemy, Neutral, All)

}  // namespace brimhold
