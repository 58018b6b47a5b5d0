/*
 * Builds the shared scale tweens from linear steps. With the default arguments In takes 0.3 + 0.15
 * = 0.45 s and Out 0.15 + 0.2 = 0.35 s.
 */
#include "ui/animation/Pop.h"

namespace brimhold {

Tween Pop::To(Ref<Transform> view, Vec3 scale, float seconds) {
    return Tweens::Scale(view, scale, seconds).Linear().RealTime();
}

Tween Pop::In(Ref<Transform> view, Vec3 peak, Vec3 rest) {
    return To(view, peak, GrowSeconds).Then(To(view, rest, SettleSeconds));
}

Tween Pop::Out(Ref<Transform> view, Vec3 peak, Vec3 end) {
    return To(view, peak, SettleSeconds).Then(To(view, end, ShrinkSeconds));
}

// `punch` is an offset, not a target: -0.2 on a scale of 1 dips towards 0.8.
Tween Pop::Press(Ref<Transform> view, Vec3 punch) {
    return Tweens::PunchScale(view, punch, PressSeconds, /*vibrato=*/1).RealTime();
}

}  // namespace brimhold
