/*
 * Answers queries by testing the present shape of each enabled collider, and runs the fixed step.
 * In a step, the dynamics and then the triggers fill one shared contact list, and events are
 * raised only when both are done. Contacts carry serials instead of pointers, so listeners may
 * enable or disable colliders while the list is being delivered.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Faults.h"
#include "engine/base/PerRun.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

PerRun<PhysicsWorld> world;

void Deliver(const Contact& contact) {
    // An earlier contact may have made a component that listens to this one.
    Lifecycle::RunStarts();

    Collider* self = world->colliders.Find(contact.self);
    Collider* other = world->colliders.Find(contact.other);
    // A collider that an earlier listener disabled is no longer found, and its remaining events
    // are dropped. A trigger whose layer is paired with itself also finds itself, which is dropped
    // here too.
    if (!self || !other || self == other) return;
    (self->*contact.event)
        .RaiseIsolated([](const std::exception& failure) { Faults::Report(failure, typeid(Collider)); }, other);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    return *world;
}

Vec3 Physics::Gravity() {
    return world->settings.gravity;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    const Shape sphere = Shape::Sphere(center, radius);
    std::vector<Ref<Collider>> found;
    for (const ColliderSet::Entry& entry : world->colliders.Entries())
        if (entry.collider->IsOn(layers) && sphere.Overlaps(entry.collider->WorldShape()))
            found.push_back(entry.collider);
    return found;
}

std::optional<RayHit> Physics::CastRay(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    direction = Normalized(direction);
    if (direction == Vec3{}) return {};

    std::optional<RayHit> nearest;
    for (const ColliderSet::Entry& entry : world->colliders.Entries()) {
        if (!entry.collider->IsOn(layers)) continue;
        const std::optional<ShapeHit> hit = entry.collider->WorldShape().Cast(origin, direction, length);
        // At equal distances the first hit stays, so the collider that was enabled first wins.
        if (!hit || (nearest && nearest->distance <= hit->distance)) continue;
        nearest = {entry.collider, origin + direction * hit->distance, hit->normal, hit->distance};
    }
    return nearest;
}

void Physics::Step(float deltaTime) {
    if (!world.IsStarted()) return;

    // Starts come first, because that is where a new component may place its object or begin to listen.
    Lifecycle::RunStarts();
    world->contacts.clear();
    world->dynamics.Step(deltaTime, world->colliders, world->settings, world->contacts);
    // Triggers look after the bodies have moved, so they test where things stand at the end of
    // this step.
    world->triggers.Detect(world->colliders, world->settings, world->contacts);
    for (const Contact& contact : world->contacts) Deliver(contact);
}

}  // namespace engine
