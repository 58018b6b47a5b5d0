#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Swaps the level scene, which stands beside the first scene, for a fresh one of the current level.
class LevelLoader {
public:
    static inline StaticEvent<> OnLevelLoaded;

    /// Saves the game and returns at once; the swap happens as the next frame begins.
    static void LoadLevel();
    /// Whether a level scene is loaded and not on its way out.
    static bool IsLevelReady();
};

}  // namespace brimhold
