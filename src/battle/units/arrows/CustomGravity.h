#pragma once

#include "core/Prelude.h"

namespace engine {
class RigidBody;
}

namespace brimhold {

/// Gives the rigid body beside it a gravity of its own strength.
class CustomGravity : public Component {
public:
    float gravityScale = 1;

private:
    void OnEnable() override;
    void OnFixedUpdate() override;

    Ref<RigidBody> body;

    ENGINE_COMPONENT(CustomGravity, Component, (gravityScale))
};

}  // namespace brimhold
