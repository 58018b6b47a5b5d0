#include "battle/units/hero/PlayerUpgradeContainer.h"

#include "battle/units/hero/PlayerWeaponTrailEffect.h"

namespace brimhold {

ENGINE_REGISTER(PlayerUpgradeIgnoreItem)
ENGINE_REGISTER(PlayerUpgradeContainer)

void PlayerUpgradeContainer::OnCreate() {
    // A weapon's slot is asked about its item, and may be refitted, long before it is first shown.
    FindItem();
    if (trailEffect) trailEffect->Init(transform);
}

void PlayerUpgradeContainer::FindItem() {
    if (!transform->Children().empty()) playerUpgradeItem = object->GetInChildren<PlayerUpgradeItem>();
}

bool PlayerUpgradeContainer::IsIgnoreViewUpgrade() const {
    return static_cast<bool>(object->Get<PlayerUpgradeIgnoreItem>());
}

void PlayerUpgradeContainer::SetNewItem(Ref<PlayerUpgradeItem> item) {
    playerUpgradeItem = item;
    if (trailEffect && item) trailEffect->ParentTrail(item);
}

void PlayerUpgradeContainer::DestroyItem() {
    if (trailEffect) trailEffect->UnparentTrail();
    if (!playerUpgradeItem) return;
    // It lasts to the end of the frame, and must not be found again meanwhile.
    playerUpgradeItem->object->SetActive(false);
    Destroy(std::exchange(playerUpgradeItem, {})->object);
}

}  // namespace brimhold
