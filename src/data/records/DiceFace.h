#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Top, Left and Front fire ability slot 0, Right and Back slot 1, and Bottom slot 2.
enum class DiceFace { Top, Left, Front, Right, Back, Bottom };
ENGINE_ENUM(DiceFace, Top, Left, Front, Right, Back, Bottom)

}  // namespace brimhold
