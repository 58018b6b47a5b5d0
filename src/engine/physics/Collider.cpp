/*
 * Keeps a collider in the current run's set while it is enabled, and places its volume through its
 * transform.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool Collider::IsOn(LayerMask layers) const {
    return layers.Contains(object->layer);
}

void Collider::SweepFromHere() {
    // Overwrites the last centre kept in the collider's entry, where its next sweep begins.
    // Without an entry nothing happens.
    PhysicsWorld::Current().colliders.SetLastCenter(*this, WorldCenter());
}

void Collider::OnEnable() {
    PhysicsWorld::Current().colliders.Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().colliders.Remove(*this);
}

Vec3 Collider::WorldCenter() const {
    return transform->ToWorld(center);
}

Vec3 Collider::WorldScale() const {
    return glm::abs(transform->WorldScale());
}

}  // namespace engine
