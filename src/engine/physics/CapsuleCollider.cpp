/*
 * Builds a capsule's world shape as a segment along y grown by a radius, from its scaled size.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER(CapsuleCollider)

Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = WorldScale();
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // Radius 0.5 and height 2 leave a half axis of 0.5. A height of twice the radius or less
    // leaves 0, which is a sphere.
    const float halfAxis = std::max(0.f, height * scale.y / 2 - worldRadius);
    return {WorldCenter(), transform->Rotation(), {0, halfAxis, 0}, worldRadius};
}

}  // namespace engine
