#pragma once

#include "core/Prelude.h"

namespace engine {
class Collider;
}

namespace brimhold {

class Health;
class Mana;
class Shield;

/// The hit collider of a unit, on a child of it: what searches, projectiles and zones find.
class EffectReceiver : public Component {
public:
    /// The one on its own object unless content links another.
    Ref<Collider> collider;
    Ref<Health> HolderHealth;
    // A unit may lack these two.
    Ref<Mana> HolderMana;
    Ref<Shield> HolderShield;

    /// The health behind a hit collider; empty for any other collider.
    static Ref<Health> HolderOf(Ref<Collider> collider);

    void Initialization();
    void EnableCollider();
    void DisableCollider();

private:
    void OnCreate() override { Initialization(); }

    bool isInitialized = false;

    ENGINE_COMPONENT(EffectReceiver, Component, (collider))
};

}  // namespace brimhold
