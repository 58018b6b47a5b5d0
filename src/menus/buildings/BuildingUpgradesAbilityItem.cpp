/*
 * Shows one ability slot and sells its next level. UpdateItem stores the ids, reads level, limit
 * and type into fields, and the other update methods draw from those fields. A click saves the new
 * level, takes the price, redraws this row and then calls back to the owner, which refreshes cost
 * and dot on its visible rows, this one included.
 */
#include "menus/buildings/BuildingUpgradesAbilityItem.h"

#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "data/entities/EntitiesDataManager.h"
#include "engine/base/Strings.h"
#include "engine/platform/Input.h"
#include "menus/buildings/BuildingNotification.h"
#include "services/SpriteManager.h"
#include "services/locales/LocalesManager.h"
#include "services/stock/Stock.h"
#include "ui/style/WindowViewManager.h"

namespace brimhold {

ENGINE_REGISTER(BuildingUpgradesAbilityItem)

void BuildingUpgradesAbilityItem::Init(std::function<void()> onUpgrade) {
    // Stored before the click is bound, so a click finds the callback in place.
    onUpgradeItem = std::move(onUpgrade);
    upgradeButton->onClick.Add(this, &BuildingUpgradesAbilityItem::OnUpgradeButtonClick);
}

void BuildingUpgradesAbilityItem::UpdateItem(int buildingId, int abilityId, int abilityIndex) {
    currBuildingId = buildingId;
    currAbilityId = abilityId;
    currAbilityIndex = abilityIndex;
    // Has to run first: the colours need currAbilityType, and the level, lock and cost displays
    // need currLvl and maxLvl.
    UpdateTempData();
    UpdateTypeBack();
    UpdateCanUpgradeAbility();
    UpdateItemLvl();
    UpdateLockState();
    UpdateUpgradeCost();
}

void BuildingUpgradesAbilityItem::UpdateTempData() {
    titleText->text = LocalesManager::LocaleNameEntity(currAbilityId);
    iconImage->sprite = SpriteManager::GetEntitySprite(currAbilityId);
    currLvl = BuildingsUpgradeSaveManager::GetLevel(currBuildingId, currAbilityIndex);
    maxLvl = BuildingsUpgradeSaveManager::GetMaxLevel(currBuildingId, currAbilityIndex);
    currAbilityType = EntitiesDataManager::GetComponent<AbilityComponentData>(currAbilityId).AbilityViewType;
    typeText->text = EnumName(currAbilityType);
}

void BuildingUpgradesAbilityItem::UpdateTypeBack() {
    const AbilityTypeStyleData style = WindowViewManager::GetAbilityTypeStyle(currAbilityType);
    bgImage->color = borderIconImage->color = style.Back;
    innerBgImage->color = lockBgImage->color = style.Inner;
    typeBgImage->color = style.TypeBack;
}

void BuildingUpgradesAbilityItem::UpdateCanUpgradeAbility() {
    canUpgradeNotificationImage->SetEnabled(
        BuildingNotification::CanUpgradeBuildingAbility(currBuildingId, currAbilityIndex));
}

void BuildingUpgradesAbilityItem::UpdateItemLvl() {
    const auto powerAt = [this](int level) {
        return FloatText(BuildingsUpgradeSaveManager::TempGetAbilitiesPower(currBuildingId, currAbilityIndex, level));
    };
    levelText->text = fmt::format("Lv.{}", currLvl);
    // At the last level the second line is dropped, so the power of a level above maxLvl is not
    // asked for.
    powerText->text = IsMaxLvl()
                          ? powerAt(currLvl)
                          : fmt::format("{}\n<color=#00FF00>(+{})</color>", powerAt(currLvl), powerAt(currLvl + 1));
}

void BuildingUpgradesAbilityItem::UpdateLockState() {
    if (ShouldLock()) {
        lockShowable->ShowImmediately();
    } else {
        lockShowable->HideImmediately();
    }
}

void BuildingUpgradesAbilityItem::UpdateUpgradeCost() {
    // Affordability plays no part here: a level that is too dear leaves the button active, and the
    // click handler turns the purchase down.
    upgradeButtonActive->ActiveButton(!ShouldLock() && !IsMaxLvl());
    maxLvlText->object->SetActive(IsMaxLvl());
    // At the last level the price is an empty list, which makes the loop below hide all the cost
    // items.
    const std::vector<Cost> price =
        IsMaxLvl() ? std::vector<Cost>() : BuildingsUpgradeSaveManager::GetCost(currBuildingId, currAbilityIndex);
    // Cost items are matched to price entries by index. With one entry and two items, the first is
    // filled with price and stock and the second is hidden.
    for (int i = 0; i < CountOf(upgradeCost); ++i) {
        upgradeCost[i]->object->SetActive(HasIndex(price, i));
        if (!HasIndex(price, i)) continue;
        upgradeCost[i]->UpdateItem(price[i].ResourceType, price[i].Count, Stock::GetCount(price[i].ResourceType));
    }
}

void BuildingUpgradesAbilityItem::OnUpgradeButtonClick() {
    // Tested apart from the other conditions, so holding Shift cannot carry a level past maxLvl.
    if (IsMaxLvl()) return;
    // Read before the level changes, so that the amount taken is the one that was checked and not
    // the price of the level after it.
    const std::vector<Cost> price = BuildingsUpgradeSaveManager::GetCost(currBuildingId, currAbilityIndex);
    if ((ShouldLock() || !Stock::IsEnough(price)) && !Input::IsHeld(Key::Shift)) return;

    // The increment keeps the field in step with the save: from level 2, both become 3. A locked
    // slot bought with Shift goes from 0 to 1, and UpdateLockState then removes the lock.
    BuildingsUpgradeSaveManager::SetLevel(currBuildingId, currAbilityIndex, ++currLvl);
    Stock::Take(price);
    PlayUpgradeAnim();
    UpdateItemLvl();
    UpdateLockState();
    // Comes last, because the owner's refresh reads the stock and the level, and both must already
    // be changed.
    onUpgradeItem();
}

void BuildingUpgradesAbilityItem::PlayUpgradeAnim() {
    lvlPumpAnim->PlayPumpAnim();
    powerPumpAnim->PlayPumpAnim();
}

}  // namespace brimhold
