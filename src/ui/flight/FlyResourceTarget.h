#pragma once

#include <vector>

#include "ui/animation/PlayTransformPumpAnim.h"

namespace brimhold {

/// Marks a counter as the place that flying icons of some resources land on.
class FlyResourceTarget : public Component {
public:
    bool ContainsResId(int resId) const { return Contains(resIds, resId); }
    Vec3 PosTo() const { return (target ? target : transform)->Position(); }
    void PlayPump();

private:
    std::vector<int> resIds;
    Ref<Transform> target;
    Ref<PlayTransformPumpAnim> anim;

    ENGINE_COMPONENT(FlyResourceTarget, Component, (resIds, target, anim))
};

}  // namespace brimhold
