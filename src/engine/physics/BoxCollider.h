#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box that turns and scales with its transform.
class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};

    Shape WorldShape() const override;

    ENGINE_COMPONENT(BoxCollider, Collider, (size))
};

}  // namespace engine
