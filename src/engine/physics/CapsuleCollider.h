#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule standing along its object's y axis; `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;

    Shape WorldShape() const override;

    ENGINE_COMPONENT(CapsuleCollider, Collider, (radius, height))
};

}  // namespace engine
