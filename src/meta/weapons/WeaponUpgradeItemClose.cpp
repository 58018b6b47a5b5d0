#include "meta/weapons/WeaponUpgradeItemClose.h"

#include "meta/inventory/InventoryManager.h"
#include "meta/inventory/views/EquipmentItem.h"
#include "meta/inventory/views/RarityUnlockItem.h"
#include "ui/widgets/ButtonActive.h"

namespace brimhold {

ENGINE_REGISTER(WeaponUpgradeItemClose)

void WeaponUpgradeItemClose::OnStart() {
    UpdateItem();
    InventoryManager::OnAdd.Add(this, &WeaponUpgradeItemClose::CheckItem);
    CheckItem();
}

void WeaponUpgradeItemClose::UpdateItem() {
    int rarity = static_cast<int>(RarityType::Uncommon);
    for (const Ref<RarityUnlockItem>& perk : object->GetAllInChildren<RarityUnlockItem>()) {
        perk->UpdateItem(static_cast<RarityType>(rarity++), {}, false);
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
