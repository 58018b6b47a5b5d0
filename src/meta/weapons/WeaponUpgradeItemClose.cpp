#include "meta/weapons/WeaponUpgradeItemClose.h"

#include "meta/inventory/InventoryManager.h"
#include "meta/inventory/views/EquipmentItem.h"
#include "meta/inventory/views/RarityUnlockItem.h"
#include "ui/widgets/ButtonActive.h"

namespace brimhold {
namespace {

constexpr RarityType LockedRarities[] = {RarityType::Uncommon, RarityType::Rare, RarityType::Mythic,
                                         RarityType::Legendary};

}  // namespace

ENGINE_REGISTER(WeaponUpgradeItemClose)

void WeaponUpgradeItemClose::OnStart() {
    UpdateItem();
    InventoryManager::OnAdd.Add(this, &WeaponUpgradeItemClose::CheckItem);
    CheckItem();
}

void WeaponUpgradeItemClose::UpdateItem() {
    // A cell of its own for each of these, from the first; any further cell has no rarity to show, and is hidden.
    const std::vector<Ref<RarityUnlockItem>> perks = object->GetAllInChildren<RarityUnlockItem>();
    for (int index = 0; index < CountOf(perks); ++index) {
        const bool isLocked = HasIndex(LockedRarities, index);
        perks[index]->object->SetActive(isLocked);
        if (isLocked) perks[index]->UpdateItem(LockedRarities[index], {}, false);
    }
    equipmentItem->UpdateItem(rarityType, 0, sprite);
    nameText->text = title;
    levelText->text = "Lv. 1/5";
    attackText->text = value;
    unlockText->text = unlock;
    lvlButtonActive->ActiveButton(false);
    upgradeButtonActive->ActiveButton(false);
}

void WeaponUpgradeItemClose::CheckItem() {
    // Everyone owns a pistol, so that type marks a row that stays.
    if (weaponType == WeaponType::Pistol || !InventoryManager::ContainsInventoryItemId(weaponType)) return;
    object->SetActive(false);
    InventoryManager::OnAdd.RemoveAll(this);
}

}  // namespace brimhold
