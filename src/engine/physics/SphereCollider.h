#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A ball that grows with the largest axis of its transform's scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Shape WorldShape() const override;

    ENGINE_COMPONENT(SphereCollider, Collider, (radius))
};

}  // namespace engine
