#pragma once

#include <map>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ColliderSet.h"

namespace engine {

class RigidBody;

/// Bullet's copy of the solids that take part in a step. A copy lasts for as long as it is mirrored before every step,
/// which lets resting bodies sleep.
class BulletWorld {
public:
    BulletWorld();
    ~BulletWorld();

    /// Without a `mover` the solid is immovable.
    void Mirror(Serial serial, const Collider& solid, RigidBody* mover, LayerMask partners);
    /// Moves the mirrored bodies' objects and adds the collisions that began.
    void Step(float deltaTime, std::vector<Contact>& contacts);

    bool IsEmpty() const { return copies.empty(); }

private:
    class Copy;
    using Pair = std::pair<Serial, Serial>;

    static void PushMotion(RigidBody& mover, btRigidBody& body);
    std::vector<Pair> TouchingPairs();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadPhase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadPhase, &solver, &configuration};

    std::map<Serial, std::unique_ptr<Copy>> copies;
    std::vector<Pair> touching;
};

}  // namespace engine
