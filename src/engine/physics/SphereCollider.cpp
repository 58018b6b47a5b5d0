/*
 * Places a ball by its transform; radius 0.5 at scale {1, 3, 2} becomes 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER(SphereCollider)

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = WorldScale();
    return Shape::Sphere(WorldCenter(), radius * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
