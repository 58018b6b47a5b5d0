#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tweens.h"

namespace brimhold {

/// The short swell that draws the eye to something that has just improved.
inline void Bump(Ref<Transform> view) {
    constexpr float Swell = 0.2f;
    constexpr float Seconds = 0.2f;
    Tweens::Kill(view);
    view->SetLocalScale(Vec3(1));
    Tweens::PunchScale(view, Vec3(Swell), Seconds).RealTime();
}

}  // namespace brimhold
