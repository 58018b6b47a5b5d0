/*
 * Ties one cell of the weapon row to its weapon. `Init` must run before a tap, since it stores the
 * callback; `UpdateItem` then decides which unique id that tap reports.
 */
#include "meta/weapons/WeaponPanelItem.h"

namespace brimhold {

ENGINE_REGISTER(WeaponPanelItem)

void WeaponPanelItem::Init(int index, std::function<void(int, int)> onSelectWeaponItem) {
    id = index;
    onSelectWeaponItemAction = std::move(onSelectWeaponItem);
    button->onClick.Add(this, &WeaponPanelItem::OnSelectButtonClick);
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
