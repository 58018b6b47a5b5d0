#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tweens.h"

namespace brimhold {

/// The interface's shared scale motions, all on real time.
class Pop {
public:
    static constexpr float Overshoot = 1.2f;
    static constexpr float GrowSeconds = 0.3f;
    static constexpr float SettleSeconds = 0.15f;
    static constexpr float ShrinkSeconds = 0.2f;
    static constexpr float PressSeconds = 0.1f;

    /// One linear step, for building other motions.
    static Tween To(Ref<Transform> view, Vec3 scale, float seconds);
    /// Grows to `peak` and settles at `rest`.
    static Tween In(Ref<Transform> view, Vec3 peak = Vec3(Overshoot), Vec3 rest = Vec3(1));
    /// Swells to `peak` and shrinks to `end`.
    static Tween Out(Ref<Transform> view, Vec3 peak = Vec3(Overshoot), Vec3 end = Vec3(0));
    /// The quick dip of something tapped.
    static Tween Press(Ref<Transform> view, Vec3 punch);
};

}  // namespace brimhold
