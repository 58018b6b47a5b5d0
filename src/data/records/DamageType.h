#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Decides which resistance softens a blow.
enum class DamageType { None, Magic, Physic };
ENGINE_ENUM(DamageType, None, Magic, Physic)

}  // namespace brimhold
