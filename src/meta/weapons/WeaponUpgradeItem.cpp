/*
 * Draws the row of one owned weapon and carries out its two upgrades. Each upgrade checks again
 * that it is allowed, changes the inventory, and then calls `UpdateItem`, which fetches the weapon
 * anew and redraws the row. Everything drawn or paid for is worked out from `item`, so its value
 * at each step matters. A level keeps the unique id, while a new rarity brings another one.
 */
#include "meta/weapons/WeaponUpgradeItem.h"

#include "engine/base/Strings.h"
#include "meta/inventory/InventoryLevelUpgradeCost.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/inventory/views/Bump.h"
#include "meta/inventory/views/EquipmentItem.h"
#include "meta/inventory/views/RarityUnlockItem.h"
#include "meta/merge/MergeManager.h"
#include "meta/weapons/WeaponItemInfoWindow.h"
#include "services/analytics/Analytics.h"
#include "services/stock/Stock.h"
#include "ui/animation/CountIncreaseTextAnim.h"
#include "ui/resources/CostItem.h"
#include "ui/widgets/ButtonActive.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

constexpr float CountUpSeconds = 1;

// Shows either the price or the maximum label. The first cost entry is read even at the maximum,
// so `price` must hold one then too; further entries are not shown.
void ShowPrice(CostItem& cell, Text& maxText, const CostData& price, bool isAtMax) {
    cell.UpdateItem(price.Cost.front().ResourceType, price.Cost.front().Count);
    cell.object->SetActive(!isAtMax);
    maxText.SetEnabled(isAtMax);
}

}  // namespace

ENGINE_REGISTER(WeaponUpgradeItem)

void WeaponUpgradeItem::OnCreate() {
    levelUpButtonActive->GetButton()->onClick.Add(this, &WeaponUpgradeItem::OnLevelUpButtonClick);
    rarityUpButtonActive->GetButton()->onClick.Add(this, &WeaponUpgradeItem::OnRarityUpButtonClick);
    openInfoWindowButton->onClick.Add(this, &WeaponUpgradeItem::OnOpenInfoWindowButtonClick);
}

void WeaponUpgradeItem::UpdateItem(int uniqueId, bool upgrade) {
    const std::optional<OwnedItem> found = OwnedItem::Find(uniqueId);
    // An id that is not found leaves the row showing its previous weapon.
    if (!found) return;
    item = *found;
    UpdateViewItem();
    UpdateMainCharacteristicItem(upgrade);
    UpdateButtonActives();
    RarityUnlockItem::UpdateRarityUnlocks(rarityUnlockItems, item.design, RarityType::Uncommon);
}

void WeaponUpgradeItem::UpdateViewItem() {
    equipmentItem->UpdateItem(item);
    nameText->text = item.design.Name();
    // Levels are stored from zero and shown from one: level 0 with a `MaxLevel` of 4 reads "Lv.
    // 1/5".
    levelText->text = fmt::format("Lv. {}/{}", SaturatingAdd(item.level, 1), item.design.MaxLevel() + 1);
    ShowPrice(*levelUpCostItem, *levelUpMaxLvlText, item.LevelUpCost(), item.IsAtMaxLevel());
    ShowPrice(*rarityUpCostItem, *rarityUpMaxLvlText, RarityUpCost(), item.design.Rarity() == RarityType::Legendary);
}

void WeaponUpgradeItem::UpdateMainCharacteristicItem(bool upgrade) {
    const float attack = item.MainStat().amount;
    if (!upgrade) return attackTextAnim->SetText(FloatText(attack));
    const float before = item.MainStatAt(item.level - 1).amount;
    // The count runs between whole numbers, so a rise from 12.8 to 14.6 plays from 12 to 14.
    attackTextAnim->PlayAnim(TruncateToInt(before), TruncateToInt(attack), CountUpSeconds);
}

void WeaponUpgradeItem::UpdateButtonActives() {
    levelUpButtonActive->ActiveButton(item.CanLevelUp());
    rarityUpButtonActive->ActiveButton(CanRarityUp());
}

CostData WeaponUpgradeItem::RarityUpCost() const {
    return InventoryLevelUpgradeCost::GetWeaponCraftCost(item.design.Rarity());
}

bool WeaponUpgradeItem::CanRarityUp() const {
    // The target comes first: without one there is nothing to merge into, whatever the stock
    // holds. `OnRarityUpButtonClick` relies on this check when it dereferences `MergeTarget`.
    return item.design.MergeTarget() && Stock::IsEnough(RarityUpCost());
}

void WeaponUpgradeItem::OnLevelUpButtonClick() {
    if (!item.CanLevelUp()) return;
    InventoryManager::LevelUpItem(item.uniqueId, item.LevelUpCost());
    UpdateItem(item.uniqueId, true);
    PlayLvlUpAnim();
}

void WeaponUpgradeItem::OnRarityUpButtonClick() {
    if (!CanRarityUp()) return;
    const int newUniqueId = MergeManager::MergeWeapon(item.uniqueId, *item.design.MergeTarget(), item.level);
    // Zero means that no weapon was made, so nothing is paid.
    if (newUniqueId == 0) return;
    // Must come before `UpdateItem`: `item` is still the old weapon here, and its rarity sets the
    // price. Afterwards the cost would be that of the next step.
    Stock::Take(RarityUpCost(), GameAnalResType::PlayerActivity);
    UpdateItem(newUniqueId, true);
    PlayUpgradeAnim();
    // By now `item` is the new weapon, so the event reports the id and rarity that were reached.
    Analytics::CustomEvent("WeaponUpgrade", {{"id", item.design.Id()}, {"rarity", item.design.Rarity()}});
}

void WeaponUpgradeItem::OnOpenInfoWindowButtonClick() {
    WindowManager::GetWindow<WeaponItemInfoWindow>()->OpenWindowData(item.uniqueId, false);
}

void WeaponUpgradeItem::PlayLvlUpAnim() {
    for (const Ref<Transform>& view : {attackTextAnim->transform, attackTitleText->transform, levelText->transform}) {
        Bump(view);
    }
    equipmentItem->PlayBumpAnim();
}

void WeaponUpgradeItem::PlayUpgradeAnim() {
    // The first cell stands for Uncommon, so that rarity gives index 0. A rarity without a cell
    // bumps nothing.
    const int perk = static_cast<int>(item.design.Rarity()) - static_cast<int>(RarityType::Uncommon);
    if (HasIndex(rarityUnlockItems, perk)) Bump(rarityUnlockItems[perk]->transform);
}

}  // namespace brimhold
