#include "battle/units/hero/PlayerWeaponTrailEffect.h"

#include "battle/units/hero/PlayerUpgradeItem.h"

namespace brimhold {

ENGINE_REGISTER(PlayerWeaponTrailEffect)

void PlayerWeaponTrailEffect::ParentTrail(Ref<PlayerUpgradeItem> item) {
    // A slot that is growing has scale 0, under which no world pose can be kept.
    transform->SetParent(item->transform, Keep::LocalPose);
    transform->SetLocalPosition(item->GetTrailPos());
    transform->SetLocalEuler(item->GetTrailRot());
}

}  // namespace brimhold
