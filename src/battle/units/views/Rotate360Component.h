#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Spins its object steadily while it is enabled.
class Rotate360Component : public Component {
public:
    Vec3 rotationAxis = Axis::Up;
    /// Seconds for a full turn.
    float rotationSpeed = 1;

private:
    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT(Rotate360Component, Component, (rotationAxis, rotationSpeed))
};

}  // namespace brimhold
