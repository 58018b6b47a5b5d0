/*
 * Keeps a Bullet body for each solid and carries state both ways around a step. Before every Step
 * the caller mirrors each solid that should exist, which creates, rebuilds or moves its body and
 * pushes the rigid body's motion in. Step then drops whatever was not mirrored, simulates, and
 * pulls poses and velocities back into the components. Finally it compares the touching pairs with
 * those of the step before, so a contact is reported only when it begins.
 */
#include "engine/physics/BulletWorld.h"

#include "engine/physics/Bullet.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Differences below this are rounding in the transform, not a write from outside.
constexpr float Tolerance = 1e-3f;

bool Near(Vec3 a, Vec3 b) {
    return SquaredDistance(a, b) < Tolerance * Tolerance;
}

/// What Bullet cannot change in a body that is in its world.
struct Form {
    Shape shape;
    float mass = 0;
    LayerMask layer;
    LayerMask partners;

    // The pose is left out because MoveTo can change it in place. Any other difference makes
    // Mirror build a new body.
    bool Matches(const Form& other) const {
        return Near(shape.halfExtents, other.shape.halfExtents) &&
               std::abs(shape.radius - other.shape.radius) < Tolerance && mass == other.mass && layer == other.layer &&
               partners == other.partners;
    }
};

btRigidBody::btRigidBodyConstructionInfo Describe(const Form& form, btCollisionShape& shape) {
    btVector3 inertia(0, 0, 0);
    shape.calculateLocalInertia(form.mass, inertia);
    // There is no motion state, so poses pass only through MoveTo and PullMotion. A mass of 0
    // makes the body static in Bullet.
    btRigidBody::btRigidBodyConstructionInfo info(form.mass, nullptr, &shape, inertia);
    info.m_startWorldTransform = bullet::To(form.shape.center, form.shape.rotation);
    // Bullet multiplies both sides' values, so with these an immovable solid leaves the choice to the rigid body.
    info.m_friction = 1;
    info.m_restitution = 1;
    return info;
}

}  // namespace

class BulletWorld::Copy {
public:
    Copy(btDynamicsWorld& world, Serial serial, const Form& form)
        : world(world), form(form), shape(bullet::MakeShape(form.shape)), body(Describe(form, *shape)) {
        // TouchingPairs reads the serial back from here to tell whose body it is.
        body.setUserIndex(int(serial));
        world.addRigidBody(&body, int(form.layer.Bits()), int(form.partners.Bits()));
    }
    ~Copy() { world.removeRigidBody(&body); }

    void MoveTo(const Shape& placed) {
        const Shape& known = form.shape;
        // A quaternion and its negative are the same turn, hence the absolute value. A skipped
        // change is not recorded, so small writes to a resting solid add up: three moves of 0.0004
        // make 0.0012, which counts.
        if (Near(placed.center, known.center) && std::abs(glm::dot(placed.rotation, known.rotation)) > 1 - Tolerance)
            return;
        form.shape.center = placed.center;
        form.shape.rotation = placed.rotation;
        body.setCenterOfMassTransform(bullet::To(placed.center, placed.rotation));
        body.activate();
    }

    void PullMotion() {
        // Velocities are copied even from a sleeping body. Otherwise PushMotion would take the old
        // values for a change and wake it.
        mover->velocity = bullet::From(body.getLinearVelocity());
        mover->angularVelocity = bullet::From(body.getAngularVelocity());
        if (!body.isActive()) return;

        Transform& transform = *mover->transform;
        // The object's origin as seen from the shape's centre, in local axes. It must be read
        // before the pose below is overwritten. With the origin at height 0 and the centre at 1 it
        // is -1, so a centre that falls to 0.5 puts the origin at -0.5.
        const Vec3 pivot = glm::conjugate(transform.Rotation()) * (transform.Position() - form.shape.center);
        form.shape.center = bullet::From(body.getCenterOfMassPosition());
        form.shape.rotation = bullet::From(body.getOrientation());
        transform.SetRotation(form.shape.rotation);
        transform.SetPosition(form.shape.center + form.shape.rotation * pivot);
    }

    btDynamicsWorld& world;
    Form form;
    // Declared before the body, which points to it, so that it is built first and destroyed last.
    std::unique_ptr<btConvexShape> shape;
    btRigidBody body;
    // Both hold from mirroring to the end of that step.
    bool mirrored = false;
    RigidBody* mover = nullptr;
};

BulletWorld::BulletWorld() {
    // The broad phase's tree is shaped by addresses; this makes the order of its pairs independent of it.
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
}

// Defined here because destroying the copies needs the complete Copy type.
BulletWorld::~BulletWorld() = default;

void BulletWorld::Mirror(Serial serial, const Collider& solid, RigidBody* mover, LayerMask partners) {
    const Form form{solid.WorldShape(), mover ? mover->mass : 0, {solid.object->layer}, partners};
    std::unique_ptr<Copy>& copy = copies[serial];
    // Turning a mover into an immovable solid or back changes the mass, so that rebuilds the body
    // as well. The new one starts at rest and gets its velocity from PushMotion.
    if (!copy || !copy->form.Matches(form)) copy = std::make_unique<Copy>(world, serial, form);

    copy->mirrored = true;
    copy->mover = mover;
    copy->MoveTo(form.shape);
    if (mover) PushMotion(*mover, copy->body);
}

void BulletWorld::Step(float deltaTime, std::vector<Contact>& contacts) {
    // Whatever was not mirrored since the last step is gone, and its body leaves the world before
    // the simulation runs.
    std::erase_if(copies, [](auto& entry) { return !entry.second->mirrored; });
    // With 0 substeps Bullet takes one step of exactly deltaTime, without splitting or
    // interpolating it.
    world.stepSimulation(deltaTime, 0);
    for (const auto& [serial, copy] : copies) {
        if (copy->mover) copy->PullMotion();
        copy->mirrored = false;
    }

    // The new pairs are gathered first, then swapped in while the old ones come out. Pairs hold
    // serials rather than bodies, so a rebuilt body that still touches does not report again.
    const std::vector<Pair> before = std::exchange(touching, TouchingPairs());
    for (const Pair& pair : touching) {
        if (std::ranges::binary_search(before, pair)) continue;
        contacts.push_back({&Collider::OnCollision, pair.first, pair.second});
        contacts.push_back({&Collider::OnCollision, pair.second, pair.first});
    }
}

void BulletWorld::PushMotion(RigidBody& mover, btRigidBody& body) {
    // The torque impulse and the acceleration are used up here, so they act on one step unless
    // they are set again.
    const Vec3 torque = std::exchange(mover.torqueImpulse, {});
    mover.Spin(mover.angularVelocity + bullet::From(body.getInvInertiaTensorWorld() * bullet::To(torque)));
    const Vec3 acceleration = std::exchange(mover.acceleration, {});

    const bool disturbed = !Near(mover.velocity, bullet::From(body.getLinearVelocity())) ||
                           !Near(mover.angularVelocity, bullet::From(body.getAngularVelocity())) ||
                           !Near(acceleration, bullet::From(body.getGravity()));
    // Only a real change wakes the body. Waking it each step would keep resting bodies from ever
    // falling asleep.
    if (disturbed) body.activate();
    body.setLinearVelocity(bullet::To(mover.velocity));
    body.setAngularVelocity(bullet::To(mover.angularVelocity));
    // The acceleration replaces the gravity that the world gave the body on adding it, so this has
    // to come after the copy is made.
    body.setGravity(bullet::To(acceleration));
    body.setFriction(mover.friction);
    body.setRestitution(mover.bounciness);
    body.setDamping(0, mover.angularDamping);
}

std::vector<BulletWorld::Pair> BulletWorld::TouchingPairs() {
    std::vector<Pair> pairs;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold for bodies whose bounds merely overlap, so one without contact
        // points is not a touch.
        if (manifold.getNumContacts() == 0) continue;
        // The lower serial goes first, so bodies 7 and 3 give (3, 7) whichever way round Bullet
        // holds them.
        pairs.push_back(
            std::minmax({Serial(manifold.getBody0()->getUserIndex()), Serial(manifold.getBody1()->getUserIndex())}));
    }
    // Step looks pairs up with a binary search, which needs this order. It also makes the order of
    // reports independent of Bullet's.
    std::ranges::sort(pairs);
    return pairs;
}

}  // namespace engine
