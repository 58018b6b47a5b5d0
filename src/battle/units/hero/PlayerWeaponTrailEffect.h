#pragma once

#include "core/Prelude.h"

namespace brimhold {

class PlayerUpgradeItem;

/// A weapon's trail. It rides on the item in its slot, and waits in the slot while that item is replaced.
class PlayerWeaponTrailEffect : public Component {
public:
    void Init(Ref<Transform> parentTransform) { parent = parentTransform; }
    void ParentTrail(Ref<PlayerUpgradeItem> item);
    void UnparentTrail() { transform->SetParent(parent, Keep::LocalPose); }
    void SetCorrectPos(Vec3 position) { transform->SetPosition(position); }

private:
    Ref<Transform> parent;

    ENGINE_COMPONENT(PlayerWeaponTrailEffect, Component, ())
};

}  // namespace brimhold
