#pragma once

#include "battle/units/movement/MoveBase.h"

namespace brimhold {

/// Floats its unit straight after another object, on a spring and whatever the unit's move speed. Sent to a fixed
/// point it takes a single step.
class TransformMove : public MoveBase {
public:
    void SetSpeedMulty(float speedMulty) override;

private:
    void OnUpdate() override;
    void HeadFor(Vec3 position) override;

    /// About how long it lags behind.
    float smoothTime = 0;
    float rotationSpeed = 3;

    Vec3 velocity;

    ENGINE_COMPONENT(TransformMove, MoveBase, (smoothTime, rotationSpeed))
};

}  // namespace brimhold
