/*
 * Moves the rigid bodies by one fixed step. A kinematic body is put to rest, a body without an
 * enabled solid collider integrates its own motion, and the rest go through a Bullet world
 * together with the solids on their layers and partner layers. That world is made when first
 * needed, and its step adds the collisions to the contacts.
 */
#include "engine/physics/Dynamics.h"

#include "engine/physics/BulletWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// The collider that gives a body its form, if it has one.
const Collider* SolidOf(const RigidBody& body) {
    const Collider* collider = body.object->Get<Collider>().Get();
    return collider && collider->IsEnabled() && !collider->isTrigger ? collider : nullptr;
}

/// The body that moves this solid, if one does.
RigidBody* MoverOf(const Collider& solid) {
    RigidBody* body = solid.object->Get<RigidBody>().Get();
    // A body moves only the one solid that SolidOf picks for it; another solid on the same object
    // is mirrored as immovable.
    return body && body->IsEnabled() && !body->isKinematic && SolidOf(*body) == &solid ? body : nullptr;
}

}  // namespace

Dynamics::Dynamics() = default;
Dynamics::~Dynamics() = default;

void Dynamics::Step(float deltaTime, ColliderSet& colliders, const PhysicsSettings& settings,
                    std::vector<Contact>& contacts) {
    LayerMask involved;
    for (RigidBody* body : bodies) {
        if (body->isKinematic) {
            body->Rest();
            continue;
        }
        // Gravity must be added before FlyFreely, which uses up the gathered acceleration.
        if (body->useGravity) body->AddAcceleration(settings.gravity);
        if (!SolidOf(*body)) {
            body->FlyFreely(deltaTime);
            continue;
        }
        involved.Add(body->object->layer);
        involved.Add(settings.Partners(body->object->layer));
    }

    // With no body left to move, the world still steps while it holds copies, because a copy lasts
    // only as long as it is mirrored.
    if (involved == LayerMask{} && (!world || world->IsEmpty())) return;
    if (!world) world = std::make_unique<BulletWorld>();
    for (const auto& entry : colliders.Entries()) {
        const Collider& collider = *entry.collider;
        if (collider.isTrigger || !collider.IsOn(involved)) continue;
        world->Mirror(entry.serial, collider, MoverOf(collider), settings.Partners(collider.object->layer));
    }
    world->Step(deltaTime, contacts);
}

}  // namespace engine
