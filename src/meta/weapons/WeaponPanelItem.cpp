#include "meta/weapons/WeaponPanelItem.h"

namespace brimhold {

ENGINE_REGISTER(WeaponPanelItem)

void WeaponPanelItem::Init(int index, std::function<void(int, int)> onSelectWeaponItem) {
    button->onClick.Add(this,
                        [this, index, onSelect = std::move(onSelectWeaponItem)] { onSelect(currUniqueId, index); });
}

void WeaponPanelItem::UpdateItem(const OwnedItem& weapon) {
    currUniqueId = weapon.uniqueId;
    object->name = EnumName(weapon.design.Weapon());
    equipmentItem->UpdateItem(weapon);
}

void WeaponPanelItem::SetSelected(bool isSelected) {
    selectedText->SetEnabled(isSelected);
    selectedImage->SetEnabled(isSelected);
}

}  // namespace brimhold
