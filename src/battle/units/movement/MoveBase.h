#pragma once

#include "core/Prelude.h"

namespace brimhold {

class AnimatorHolder;

/// Walks a unit to a point or after another object, and tells its animator. While disabled it takes no orders.
class MoveBase : public Component {
public:
    /// From an order until `Stop`; arriving does not end it.
    bool IsMoveNow() const { return isMoveNow; }
    /// The unit's move speed characteristic.
    float Speed() const;

    void MoveTo(Vec3 position);
    /// With `updatePosition`, keeps following `followed` as it moves.
    void MoveTo(Ref<Transform> followed, bool updatePosition, Vec3 offset = {});
    virtual void Stop();

    /// Lasts until it is reset or the move speed changes.
    virtual void SetSpeedMulty(float speedMulty) = 0;
    void ResetSpeedMulty() { SetSpeedMulty(1); }

protected:
    void OnCreate() override;
    virtual void HeadFor(Vec3 position) = 0;
    virtual void OnSpeedChange() {}
    Vec3 TargetPoint() const { return target->Position() + targetOffset; }

    Ref<AnimatorHolder> animatorHolder;
    Ref<Transform> target;
    bool isPositionUpdated = false;

private:
    void SetMoving(bool moving);

    Vec3 targetOffset;
    bool isMoveNow = false;

    ENGINE_COMPONENT(MoveBase, Component, ())
};

}  // namespace brimhold
