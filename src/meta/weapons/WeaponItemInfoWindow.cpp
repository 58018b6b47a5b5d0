/*
 * Shows one owned weapon and lets the player equip it. `OpenWindowData` looks the weapon up by its
 * unique id, keeps it in `item` and then asks for the window to be opened. `OpenWindow` draws
 * every part from `item` before it shows anything, so `item` must be set first. The main stat
 * belongs to the weapon itself, while the bars come from the design of its family.
 */
#include "meta/weapons/WeaponItemInfoWindow.h"

#include "data/records/CharacteristicInfo.h"
#include "meta/inventory/InventoryEquipmentManager.h"
#include "meta/inventory/views/EquipmentItem.h"
#include "meta/inventory/views/RarityUnlockItem.h"
#include "meta/weapons/WeaponCharacteristicItem.h"
#include "meta/weapons/WeaponInfoDataComponent.h"
#include "services/SpriteManager.h"
#include "services/locales/LocalesManager.h"
#include "ui/widgets/FillCells.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_REGISTER(WeaponItemInfoWindow)
ENGINE_REGISTER(WeaponInfoDataComponent)

void WeaponItemInfoWindow::Initialization(WindowType type) {
    EquipmentWindow::Initialization(type);
    equipButton->onClick.Add(this, &WeaponItemInfoWindow::OnEquipButtonClick);
}

void WeaponItemInfoWindow::OpenWindowData(int uniqueId, bool equipButtonActive) {
    const std::optional<OwnedItem> found = OwnedItem::Find(uniqueId);
    if (!found) return;
    item = *found;
    equipButton->object->SetActive(equipButtonActive);
    WindowManager::OpenWindow(GetWindowType());
}

void WeaponItemInfoWindow::OpenWindow() {
    UpdateWindow();
    UpdateWeaponInfo();
    Show();
}

void WeaponItemInfoWindow::UpdateWindow() {
    equipmentItem->UpdateItem(item);
    titleText->text = item.design.Name();
    descriptionText->text = item.design.Description();
    mainCharacteristicItem->UpdateItem(item.MainStat(), true);
    RarityUnlockItem::UpdateRarityUnlocks(rarityUnlockItems, item.design, RarityType::Uncommon);
}

void WeaponItemInfoWindow::UpdateWeaponInfo() {
    const EquipmentDesign family = item.design.Family();
    const auto& stats = family.Get<WeaponInfoDataComponent>().Characteristcs.Boosts;
    FillCells(characteristicItems, stats, [](WeaponCharacteristicItem& bar, const CharacteristicBoostValue& stat) {
        const auto [id, value, percent] = stat;
        // A stat with a percentage shows that, as 0.25 becomes 25; a percentage of zero falls back
        // to the flat value. The bar is measured against `MaximumValue` on the same scale.
        bar.UpdateItem(id, LocalesManager::LocaleNameEntity(id), percent != 0 ? percent * 100 : value,
                       SpriteManager::GetEntitySprite(id),
                       EntitiesDataManager::GetComponent<CharacteristicInfo>(id).MaximumValue);
    });
}

void WeaponItemInfoWindow::OnEquipButtonClick() {
    InventoryEquipmentManager::EquipItem(item.uniqueId, item.design.Type());
    // Equipping from here also ends the visit, by the same path as the close button.
    OnCloseButtonClick();
}

}  // namespace brimhold
