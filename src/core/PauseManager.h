#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Stops and restarts game time. Pauses do not nest: one `Unpause` ends any number of them.
class PauseManager {
public:
    static inline StaticEvent<> OnPause;
    static inline StaticEvent<> OnUnPause;

    static void Pause();
    /// Brings back the time scale that was in force when the pause began.
    static void Unpause();

    static bool IsPause();
    /// Changes only the flag, not the time scale.
    static void SetIsPause(bool isPause);
};

}  // namespace brimhold
