#pragma once

#include "core/Prelude.h"

namespace brimhold {

class Health;
class PrefabComponent;

/// What the player defends. It shudders at every hit, and its fall loses the battle.
class PlayerWall : public Component {
public:
    Ref<Health> health;

    float CurrentHealth() const;

private:
    void OnCreate() override;
    void OnChangeHealth(float change, Ref<SceneObject> self, Ref<SceneObject> source);
    void Shudder();
    void ShowHit(float x);

    Ref<Transform> viewTransform;
    Ref<PrefabComponent> hitPrefab;

    Vec3 viewStartPosition;

    ENGINE_COMPONENT(PlayerWall, Component, (health, viewTransform, hitPrefab))
};

}  // namespace brimhold
