#include "meta/weapons/WeaponsContent.h"

#include "engine/scene/Templates.h"
#include "meta/weapons/WeaponUpgradeItem.h"

namespace brimhold {

ENGINE_REGISTER(WeaponsContent)

void WeaponsContent::UpdateItems() {
    for (const OwnedItem& item : OwnedItem::AllSorted()) {
        if (!item.design.IsWeapon()) continue;
        Ref<WeaponUpgradeItem>& row = items[item.design.Weapon()];
        if (!row) {
            row = Instantiate(itemViewPrefab->object, transform)->Get<WeaponUpgradeItem>();
            row->object->name = EnumName(item.design.Weapon());
        }
        row->UpdateItem(item.uniqueId, false);
    }
    SortItems();
}

void WeaponsContent::UpdateCostButtons() {
    for (const auto& [type, row] : items) row->UpdateButtonActives();
}

void WeaponsContent::SortItems() {
    int place = 0;
    for (const auto& [type, row] : items) row->transform->SetSiblingIndex(place++);
}

}  // namespace brimhold
