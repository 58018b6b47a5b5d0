#pragma once

#include <memory>
#include <vector>

#include "engine/physics/ColliderSet.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

class BulletWorld;
class RigidBody;

/// Moves the rigid bodies. The components stay the truth: each step mirrors the moving bodies, and the solids that they
/// can meet, into a Bullet world and reads the result back. While nothing moves, a step costs nothing.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void Add(RigidBody& body) { bodies.push_back(&body); }
    void Remove(const RigidBody& body) { std::erase(bodies, &body); }

    void Step(float deltaTime, ColliderSet& colliders, const PhysicsSettings& settings, std::vector<Contact>& contacts);

private:
    std::vector<RigidBody*> bodies;
    std::unique_ptr<BulletWorld> world;
};

}  // namespace engine
