#pragma once

#include "engine/physics/ColliderSet.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Triggers.h"

namespace engine {

/// Everything that physics keeps for one run. The game goes through `Physics` and the components instead.
struct PhysicsWorld {
    PhysicsSettings settings = PhysicsSettings::Load();
    ColliderSet colliders;
    Dynamics dynamics;
    Triggers triggers;
    std::vector<Contact> contacts;

    static PhysicsWorld& Current();
};

}  // namespace engine
