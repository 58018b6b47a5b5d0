#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// The level loader's warning to the layers beneath it, on which the object pool takes its objects back.
struct LevelUnload {
    /// Raised just before the level scene is unloaded.
    static inline StaticEvent<> OnBeforeUnloadScene;
};

}  // namespace brimhold
