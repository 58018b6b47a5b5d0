#include "meta/inventory/details/InventoryItemInfoWindow.h"

#include "battle/spells/records/SpellData.h"
#include "data/records/CharacteristicInfo.h"
#include "data/records/UnitRecords.h"
#include "meta/inventory/InventoryEquipmentManager.h"
#include "meta/inventory/InventoryLevelUpgradeCost.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/inventory/details/ItemLevelDownWindow.h"
#include "meta/inventory/details/SpellDescriptionItem.h"
#include "meta/inventory/views/CharacteristicItem.h"
#include "meta/inventory/views/EquipmentItem.h"
#include "meta/inventory/views/RarityUnlockItem.h"
#include "services/SpriteManager.h"
#include "services/locales/LocalesManager.h"
#include "services/stock/Stock.h"
#include "ui/resources/CostItem.h"
#include "ui/tips/WindowTip.h"
#include "ui/widgets/ButtonActive.h"
#include "ui/widgets/FillCells.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_REGISTER(InventoryItemInfoWindow)

void InventoryItemInfoWindow::Initialization(WindowType type) {
    EquipmentWindow::Initialization(type);
    characteristicItems = characteristicsGrid->GetAllInChildren<CharacteristicItem>(Include::Inactive);
    costItems = object->GetAllInChildren<CostItem>();
    spellDescriptionItem = object->GetInChildren<SpellDescriptionItem>(Include::Inactive);

    equipButton->onClick.Add(this, &InventoryItemInfoWindow::OnEquipButtonClick);
    dequipButton->onClick.Add(this, &InventoryItemInfoWindow::OnDequipButtonClick);
    levelUpButtonActive->GetButton()->onClick.Add(this, &InventoryItemInfoWindow::OnLevelUpButtonClick);
    maxLevelButtonActive->GetButton()->onClick.Add(this, &InventoryItemInfoWindow::OnMaxLevelButtonClick);
    levelDownButtonActive->GetButton()->onClick.Add(this, &InventoryItemInfoWindow::OnLevelDownButtonClick);
    mainCharacteristicItem->Init(windowTip);
    additionalWeaponCharacteristicItem->Init(windowTip, "Increase damage");
    for (const Ref<CharacteristicItem>& row : characteristicItems) row->Init(windowTip);
}

void InventoryItemInfoWindow::OpenWindowData(int uniqueId) {
    if (CacheCurrItemData(uniqueId)) WindowManager::OpenWindow(GetWindowType());
}

void InventoryItemInfoWindow::OpenWindow() {
    InventoryManager::OnUpdateItemLevel.AddUnique(this, &InventoryItemInfoWindow::OnUpdateItemLevel);
    UpdateWindow();
    Show();
    InventoryManager::ResetNewStatus(item.uniqueId);
}

void InventoryItemInfoWindow::CloseWindow() {
    InventoryManager::OnUpdateItemLevel.RemoveAll(this);
    Hide();
    item = {};
}

bool InventoryItemInfoWindow::CacheCurrItemData(int uniqueId) {
    const std::optional<OwnedItem> found = OwnedItem::Find(uniqueId);
    if (found) item = *found;
    return found.has_value();
}

void InventoryItemInfoWindow::OnUpdateItemLevel() {
    if (CacheCurrItemData(item.uniqueId)) UpdateWindow();
}

void InventoryItemInfoWindow::UpdateWindow() {
    titleText->text = item.design.Name();
    equipmentItem->UpdateItem(item);
    UpdateButtons();
    UpdateLevelUpgradeCost();
    UpdateCharacteristicItems();
    UpdateAdditionalWeaponCharacteristicItem();
    UpdateSkillDescriptionItem();
    RarityUnlockItem::UpdateRarityUnlocks(rarityUnlockItems, item.design, RarityType::Common);
}

void InventoryItemInfoWindow::UpdateButtons() {
    const bool isEquipped = InventoryEquipmentManager::IsEquipedItem(item.uniqueId);
    equipButton->object->SetActive(!isEquipped);
    dequipButton->object->SetActive(isEquipped);
    levelUpButtonActive->ActiveButton(item.CanLevelUp());
    maxLevelButtonActive->ActiveButton(item.CanLevelUp());
    levelDownButtonActive->ActiveButton(item.level > 0);
}

void InventoryItemInfoWindow::UpdateLevelUpgradeCost() {
    maxLevelText->SetEnabled(item.IsAtMaxLevel());
    const CostData price = item.IsAtMaxLevel() ? CostData{} : item.LevelUpCost();
    FillCells(costItems, price.Cost, [](CostItem& cell, Cost cost) {
        cell.UpdateItem(cost.ResourceType, cost.Count, Stock::GetCount(cost.ResourceType));
    });
}

void InventoryItemInfoWindow::UpdateCharacteristicItems() {
    mainCharacteristicItem->UpdateItem(item.MainStat(), true);

    const std::vector<ShownStat> stats = item.SideStats();
    characteristicsGrid->SetActive(!stats.empty());
    FillCells(characteristicItems, stats, [](CharacteristicItem& row, ShownStat stat) {
        stat.isPercent |= EntitiesDataManager::GetComponent<CharacteristicInfo>(stat.characteristicId).IsPercent;
        row.UpdateItem(stat, true);
    });
}

void InventoryItemInfoWindow::UpdateAdditionalWeaponCharacteristicItem() {
    const int spellId = item.design.IsWeapon() ? item.design.Get<AutoAttackSpellComponent>().SpellId : 0;
    const SpellData* attack = spellId == 0 ? nullptr : EntitiesDataManager::FindComponent<SpellData>(spellId);
    const bool hasDamage = attack && !attack->Effects.empty();
    additionalWeaponCharacteristicItem->object->SetActive(hasDamage);
    if (hasDamage) additionalWeaponCharacteristicItem->UpdateItem(attack->Effects.front().Value);
}

void InventoryItemInfoWindow::UpdateSkillDescriptionItem() {
    const std::vector<int>& spells = item.design.Get<SpellsList>().Spells;
    spellDescriptionItem->object->SetActive(!spells.empty());
    separatorImage->SetActive(!spells.empty() && (item.design.Boosts().size() > 1 || item.design.IsWeapon()));
    if (spells.empty()) return;

    const int spellId = spells.front();
    const auto& spell = EntitiesDataManager::GetComponent<SpellData>(spellId);
    spellDescriptionItem->UpdateItem(LocalesManager::LocaleNameEntity(spellId),
                                     LocalesManager::LocaleDescriptionEntity(spellId),
                                     SpriteManager::GetEntitySprite(spellId), spell.ManaCostUse, spell.Cooldown);
}

void InventoryItemInfoWindow::OnEquipButtonClick() {
    InventoryEquipmentManager::EquipItem(item.uniqueId, item.design.Type());
    OnCloseButtonClick();
}

void InventoryItemInfoWindow::OnDequipButtonClick() {
    InventoryEquipmentManager::DequipItem(item.uniqueId, item.design.Type());
    OnCloseButtonClick();
}

void InventoryItemInfoWindow::OnLevelUpButtonClick() {
    if (!item.CanLevelUp()) return;
    InventoryManager::LevelUpItem(item.uniqueId, item.LevelUpCost());
    PlayLevelUpAnim();
}

void InventoryItemInfoWindow::OnMaxLevelButtonClick() {
    if (!item.CanLevelUp()) return;
    const int reached = item.AffordableLevel();
    const CostData price = InventoryLevelUpgradeCost::GetItemUpgradeCost(item.level, reached);
    InventoryManager::MaxLevelItem(item.uniqueId, price, reached);
    PlayLevelUpAnim();
}

void InventoryItemInfoWindow::OnLevelDownButtonClick() {
    if (item.level <= 0) return;
    WindowManager::GetWindow<ItemLevelDownWindow>()->OpenWindowData(item.uniqueId, item.LevelDownRefund());
}

void InventoryItemInfoWindow::PlayLevelUpAnim() {
    mainCharacteristicItem->PlayBumpAnim();
    equipmentItem->PlayBumpLevelAnim();
}

}  // namespace brimhold
