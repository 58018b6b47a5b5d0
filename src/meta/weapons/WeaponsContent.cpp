/*
 * Keeps one row for each type of owned weapon and sizes the scrolled area to fit them and the
 * visible locked rows. `Init` gathers the locked rows before the first `UpdateItems`, because the
 * height counts them.
 */
#include "meta/weapons/WeaponsContent.h"

#include <ranges>

#include "engine/scene/Templates.h"
#include "meta/weapons/WeaponUpgradeItem.h"
#include "meta/weapons/WeaponUpgradeItemClose.h"

namespace brimhold {
namespace {

constexpr float RowGap = 18;

}  // namespace

ENGINE_REGISTER(WeaponsContent)

void WeaponsContent::Init() {
    closeItems = object->GetAllInChildren<WeaponUpgradeItemClose>(Include::Inactive);
    UpdateItems();
}

void WeaponsContent::UpdateItems() {
    for (const OwnedItem& item : OwnedItem::AllSorted()) {
        if (!item.design.IsWeapon()) continue;
        // The lookup adds an empty entry for a new type, which is filled just below. Weapons of
        // one type share a row, and the last in sorted order is the one shown.
        Ref<WeaponUpgradeItem>& row = items[item.design.Weapon()];
        if (!row) {
            row = Instantiate(itemViewPrefab->object, transform)->Get<WeaponUpgradeItem>();
            row->object->name = EnumName(item.design.Weapon());
        }
        row->UpdateItem(item.uniqueId, false);
    }
    UpdateContentSize();
    SortItems();
}

void WeaponsContent::UpdateContentSize() {
    const auto isShown = [](const auto& row) { return row->object->IsActiveSelf(); };
    const auto shown =
        std::ranges::count_if(items | std::views::values, isShown) + std::ranges::count_if(closeItems, isShown);
    // With a template 200 high and three rows shown, this gives (200 + 18) * 3 = 654.
    contentTransform->SetHeight((itemViewPrefab->Height() + RowGap) * static_cast<float>(shown));
}

void WeaponsContent::UpdateCostButtons() {
    for (const auto& [type, row] : items) row->UpdateButtonActives();
}

void WeaponsContent::SortItems() {
    int place = 0;
    for (const auto& [type, row] : items) row->transform->SetSiblingIndex(place++);
}

}  // namespace brimhold
