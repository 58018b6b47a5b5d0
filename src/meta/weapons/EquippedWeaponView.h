#pragma once

#include "core/Prelude.h"
#include "data/records/EquipmentRecords.h"

namespace brimhold {

/// Shows the one of its views that belongs to the equipped weapon, or the pistol's when there is none. It chooses
/// whenever it is enabled.
class EquippedWeaponView : public Component {
public:
    OrderedMap<WeaponType, Ref<SceneObject>> views;

private:
    void OnEnable() override;

    ENGINE_COMPONENT(EquippedWeaponView, Component, (views))
};

}  // namespace brimhold
