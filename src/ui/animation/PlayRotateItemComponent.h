#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Spins its object without end, on game time.
class PlayRotateItemComponent : public Component {
public:
    void PlayAnim();
    /// Leaves it at its present angle.
    void StopAnim();

private:
    Vec3 rotationAxis{1, 0, 0};
    /// Seconds for a full turn.
    float rotationSpeed = 1;

    ENGINE_COMPONENT(PlayRotateItemComponent, Component, (rotationAxis, rotationSpeed))
};

}  // namespace brimhold
