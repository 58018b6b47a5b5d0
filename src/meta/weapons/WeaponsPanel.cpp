/*
 * Runs the weapon switch, from unfolding the row to equipping the tapped weapon. `ShowPanel`
 * refills the cells and places the row before it appears; a tap reaches `SelectWeapon` through the
 * callback given to each cell. `currId` remembers the marked cell, so that the mark can move
 * without refilling the row. The icon on the button is set both when the cells are filled and when
 * `OnEquipedItem` hears of a change.
 */
#include "meta/weapons/WeaponsPanel.h"

#include "core/WorldManager.h"
#include "meta/inventory/InventoryEquipmentManager.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/weapons/WeaponPanelItem.h"
#include "ui/widgets/FillCells.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {
namespace {

/// Where the row's left end lies from the middle of the screen: 180 further left for each cell, and 65 more before the
/// first, so that its right end stays in place however many weapons it shows.
constexpr float RowStart = 370;
constexpr float CellStride = -180;
constexpr float FirstCellMargin = 65;

}  // namespace

ENGINE_REGISTER(WeaponsPanel)

void WeaponsPanel::OnStart() {
    backTapShowable->Hide();
    backTapCloseButton->onClick.Add(this, &WeaponsPanel::HidePanel);
    hidePanelButton->onClick.Add(this, &WeaponsPanel::HidePanel);
    openPanelButton->onClick.Add(this, &WeaponsPanel::ShowPanel);

    weaponItems = object->GetAllInChildren<WeaponPanelItem>();
    for (int index = 0; index < CountOf(weaponItems); ++index) {
        // Each cell's id is its index in `weaponItems`, which `SelectWeapon` depends on.
        weaponItems[index]->Init(index, [this](int uniqueId, int id) { SelectWeapon(uniqueId, id); });
        weaponItems[index]->object->SetActive(false);
    }

    WorldManager::OnAfterAllInitialization.Add(this, &WeaponsPanel::UpdateItems);
    InventoryEquipmentManager::OnEquipedItem.Add(this, &WeaponsPanel::OnEquipedItem);
}

void WeaponsPanel::ShowPanel() {
    if (isShow) return HidePanel();
    isShow = true;
    backTapShowable->Show();
    // The cells come before the position, because `UpdateContentSize` counts those that are
    // active.
    UpdateItems();
    UpdateContentSize();
    panelShowable->Show();
}

void WeaponsPanel::HidePanel() {
    isShow = false;
    backTapShowable->Hide();
    panelShowable->Hide();
}

void WeaponsPanel::UpdateItems() {
    std::vector<OwnedItem> weapons = OwnedItem::AllSorted();
    std::erase_if(weapons, [](const OwnedItem& item) { return !CorrectEquipmentTypes(item.design.Type()); });
    const int equipped = InventoryEquipmentManager::GetEquipedItem(InventoryEquipmentSlotType::Weapon);
    FillCells(weaponItems, weapons, [&](WeaponPanelItem& cell, const OwnedItem& weapon) {
        // A cell may carry the mark of the weapon it showed earlier, so it is cleared before the
        // equipped one is marked.
        cell.UnselectItem();
        cell.UpdateItem(weapon);
        if (weapon.uniqueId != equipped) return;
        iconImage->sprite = weapon.design.Icon();
        currId = cell.Id();
        cell.SelectItem();
    });
}

void WeaponsPanel::UpdateContentSize() {
    const auto shown =
        std::ranges::count_if(weaponItems, [](const auto& cell) { return cell->object->IsActiveSelf(); });
    // Three cells give 3 * -180 + 370 - 65 = -235, and one gives 125. An empty row has no margin
    // and stays at 370.
    const float x = static_cast<float>(shown) * CellStride + RowStart - (shown > 0 ? FirstCellMargin : 0);
    panelRectTransform->SetAnchoredPosition({x, panelRectTransform->AnchoredPosition().y});
}

void WeaponsPanel::SelectWeapon(int uniqueId, int id) {
    // Tapping the weapon already in use only folds the row.
    if (!InventoryEquipmentManager::IsEquipedItem(uniqueId) && HasIndex(weaponItems, id)) {
        InventoryEquipmentManager::EquipItem(uniqueId);
        // The exchange stores the new id and hands back the old one. Unmarking comes first, so the
        // mark survives even when both ids are the same.
        weaponItems[std::exchange(currId, id)]->UnselectItem();
        weaponItems[id]->SelectItem();
    }
    HidePanel();
}

void WeaponsPanel::OnEquipedItem(int uniqueId, int itemId) {
    // Equipment of other types is announced here too, and must not replace the weapon's icon.
    if (uniqueId != InventoryEquipmentManager::GetEquipmentByType(EquipmentType::Weapon)) return;
    iconImage->sprite = EquipmentDesign(itemId).Icon();
}

void WeaponsPanel::OnAdd(int /*uniqueId*/, int itemId) {
    if (EquipmentDesign(itemId).IsWeapon()) UpdateItems();
}

}  // namespace brimhold
