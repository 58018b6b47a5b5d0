/*
 * Shows one owned item with its stats, spell and level prices, and lets the player equip it or
 * change its level. OpenWindowData copies the item, sizes the layout and then asks for the window;
 * OpenWindow draws from that copy. Level changes go through InventoryManager, whose event makes
 * the window copy the item again and redraw. Closing clears the copy, so each opening has to start
 * at OpenWindowData.
 */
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
namespace {

// The stats stand two to a line under the main one; the weapon's damage takes a place among them.
constexpr int StatsPerLine = 2;
constexpr float StatLineHeight = 170;
constexpr float StatsWidth = 800;
// Added to the stats' area and to the back alike when the item has a spell.
constexpr float SpellHeight = 210;
/// The back's height without stats or spell: title, item, perks and buttons.
constexpr float BackHeight = 1090;
/// The perks move down by this much less than a spell adds to the back, which holds the spell below them.
constexpr float SpellUnderPerks = 100;
/// Where the perks stand under the item when no stats stand between.
constexpr Vec2 PerksPosition{413, -250};

}  // namespace

ENGINE_REGISTER(InventoryItemInfoWindow)

void InventoryItemInfoWindow::Initialization(WindowType type) {
    EquipmentWindow::Initialization(type);
    // The first row under the scroll view is the weapon's damage, which is no side stat.
    characteristicItems.clear();
    // Inactive rows must be included, since CloseWindow switches rows off and a search for active
    // ones could miss them.
    for (const Ref<CharacteristicItem>& row :
         scrollViewRectTransform->object->GetAllInChildren<CharacteristicItem>(Include::Inactive)) {
        if (row->transform->SiblingIndex() != 0) characteristicItems.push_back(row);
    }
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
    // An id that is not owned opens nothing and leaves the present copy as it was.
    if (!CacheCurrItemData(uniqueId)) return;
    UpdateContentSize();
    WindowManager::OpenWindow(GetWindowType());
}

void InventoryItemInfoWindow::OpenWindow() {
    // Listens only while open. CloseWindow takes the handler off again.
    InventoryManager::OnUpdateItemLevel.AddUnique(this, &InventoryItemInfoWindow::OnUpdateItemLevel);
    UpdateWindow();
    Show();
    // Opening the item counts as having seen it, so its new mark is cleared here.
    InventoryManager::ResetNewStatus(item.uniqueId);
}

void InventoryItemInfoWindow::CloseWindow() {
    InventoryManager::OnUpdateItemLevel.RemoveAll(this);
    Hide();
    // Rows are switched off so that the next item does not start with this one's stats on show.
    for (const Ref<CharacteristicItem>& row : characteristicItems) row->object->SetActive(false);
    additionalWeaponCharacteristicItem->object->SetActive(false);
    // The id is 0 from here on, for which Find returns none, so a late level event would change
    // nothing.
    item = {};
}

// Overwrites the copy only when the item is found, and tells the caller whether it was.
bool InventoryItemInfoWindow::CacheCurrItemData(int uniqueId) {
    const std::optional<OwnedItem> found = OwnedItem::Find(uniqueId);
    if (found) item = *found;
    return found.has_value();
}

// The event does not say here which item changed, so the window reads its own one again. The copy
// would otherwise keep the old level and the old price.
void InventoryItemInfoWindow::OnUpdateItemLevel() {
    if (CacheCurrItemData(item.uniqueId)) UpdateWindow();
}

void InventoryItemInfoWindow::UpdateWindow() {
    titleText->text = item.design.Name();
    equipmentItem->UpdateItem(item);
    UpdateButtons();
    UpdateLevelUpgradeCost();
    UpdateMainCharacteristicItem();
    UpdateAdditionalWeaponCharacteristicItem();
    UpdateSkillDescriptionItem();
    RarityUnlockItem::UpdateRarityUnlocks(rarityUnlockItems, item.design, RarityType::Common);
}

void InventoryItemInfoWindow::UpdateButtons() {
    const bool isEquipped = InventoryEquipmentManager::IsEquipedItem(item.uniqueId);
    equipButton->object->SetActive(!isEquipped);
    dequipButton->object->SetActive(isEquipped);
    // Both level-up buttons follow the same test: if one level can be bought, so can the highest
    // affordable one. The click handlers make their own checks and do not rely on these looks.
    levelUpButtonActive->ActiveButton(item.CanLevelUp());
    maxLevelButtonActive->ActiveButton(item.CanLevelUp());
    // At level 0 there are no levels to give back.
    levelDownButtonActive->ActiveButton(item.level > 0);
}

void InventoryItemInfoWindow::UpdateLevelUpgradeCost() {
    // At the highest level the price of one more stays on show, under buttons that look spent.
    FillCells(costItems, item.LevelUpCost().Cost, [](CostItem& cell, Cost cost) {
        // Takes the price together with the present stock of the same resource, so the cell has
        // both numbers.
        cell.UpdateItem(cost.ResourceType, cost.Count, Stock::GetCount(cost.ResourceType));
    });
}

void InventoryItemInfoWindow::UpdateMainCharacteristicItem() {
    mainCharacteristicItem->UpdateItem(item.MainStat(), true);
}

// Works out the layout from the design: side stats first, then the heights, then the place of the
// perks. The heights do not depend on the item's level.
void InventoryItemInfoWindow::UpdateContentSize() {
    passiveBackImage->SetActive(true);

    const std::vector<ShownStat> stats = item.SideStats();
    // Too many stats are logged, and the filling still goes ahead.
    if (CountOf(stats) > CountOf(characteristicItems)) {
        Log::Error("InventoryItemInfoWindow.UpdateContentSize => {} stats for {} rows of item {}", stats.size(),
                   characteristicItems.size(), item.design.Id());
    }
    FillCells(characteristicItems, stats, [](CharacteristicItem& row, ShownStat stat) {
        // A stat is a percentage if the boost says so or if the characteristic itself is one. The
        // stat is passed by value, so the list is not changed.
        stat.isPercent |= EntitiesDataManager::GetComponent<CharacteristicInfo>(stat.characteristicId).IsPercent;
        row.UpdateItem(stat, true);
    });

    // Every value counts and the weapon's damage too; the first stands apart as the main one.
    int gridCells = item.design.IsWeapon() ? 0 : -1;
    // A boost with both a flat value and a percentage takes two cells. Armour with three values
    // that are not 0 counts -1 + 3 = 2 cells; a weapon with the same boosts counts 3, as its
    // damage fills the place of the main stat.
    for (const CharacteristicBoostValue& boost : item.design.Boosts()) {
        gridCells += (boost.Value != 0) + (boost.PercentValue != 0);
    }
    const int lines = RowsFor(gridCells, StatsPerLine);
    const bool hasSpell = !item.design.Get<SpellsList>().Spells.empty();
    // Two cells make one line, 170 high. A spell brings that to 170 + 210 = 380.
    float height = static_cast<float>(lines) * StatLineHeight;
    if (hasSpell) height += SpellHeight;

    for (const Ref<RectTransform>& part : {characteristicsGrid, characteristicsBackImage, scrollViewRectTransform}) {
        part->SetSize({StatsWidth, height});
    }
    // For that 380 the back becomes 380 + 1090 = 1470 high.
    backRectTransform->SetHeight(height + BackHeight);
    // Changes the shift of the perks alone, as the sizes above are already set: 380 - 100 = 280.
    if (hasSpell) height -= SpellUnderPerks;

    // The perks are moved through the parent of the first one, so without any there is nothing to
    // place.
    if (rarityUnlockItems.empty()) return;
    RectTransform& perks = RectTransform::Of(*rarityUnlockItems.front()->transform->Parent());
    // The shift goes downwards: with 280 the y goes from -250 to -530. With no grid cells the
    // perks keep their base place, spell or not.
    perks.SetAnchoredPosition(gridCells < 1 ? PerksPosition : PerksPosition - Vec2(0, height));
}

// The row is hidden for an item that is no weapon, for a weapon without an attack spell, and for a
// spell without data or effects. Otherwise it shows the value of the spell's first effect.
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
    // The line divides the spell from what stands above it. Armour with a single boost has nothing
    // in the grid, so it gets no line.
    separatorImage->SetActive(!spells.empty() && (item.design.Boosts().size() > 1 || item.design.IsWeapon()));
    if (spells.empty()) return;

    // An item may list several spells; the first is the one described.
    const int spellId = spells.front();
    const auto& spell = EntitiesDataManager::GetComponent<SpellData>(spellId);
    spellDescriptionItem->UpdateItem(LocalesManager::LocaleNameEntity(spellId),
                                     LocalesManager::LocaleDescriptionEntity(spellId),
                                     SpriteManager::GetEntitySprite(spellId), spell.ManaCostUse, spell.Cooldown);
}

void InventoryItemInfoWindow::OnEquipButtonClick() {
    // Must come before the close, which empties the copy that the id and type are read from.
    InventoryEquipmentManager::EquipItem(item.uniqueId, item.design.Type());
    OnCloseButtonClick();
}

void InventoryItemInfoWindow::OnDequipButtonClick() {
    InventoryEquipmentManager::DequipItem(item.uniqueId, item.design.Type());
    OnCloseButtonClick();
}

void InventoryItemInfoWindow::OnLevelUpButtonClick() {
    // The stock may be short, and then the level stays; the bump plays all the same, as a press that was heard.
    if (item.IsAtMaxLevel()) return;
    // The redraw comes through OnUpdateItemLevel when the manager reports the new level, not from
    // this method.
    InventoryManager::LevelUpItem(item.uniqueId, item.LevelUpCost());
    UpdateContentSize();
    PlayLevelUpAnim();
}

void InventoryItemInfoWindow::OnMaxLevelButtonClick() {
    if (!item.CanLevelUp()) return;
    // The target and the price are both taken before the manager is called, since its event can
    // replace the copy and its level. From level 3 with stock enough for 7, the price covers 3 to
    // 7 and is paid in one step.
    const int reached = item.AffordableLevel();
    const CostData price = InventoryLevelUpgradeCost::GetItemUpgradeCost(item.level, reached);
    InventoryManager::MaxLevelItem(item.uniqueId, price, reached);
    PlayLevelUpAnim();
}

void InventoryItemInfoWindow::OnLevelDownButtonClick() {
    if (item.level <= 0) return;
    // Nothing is lowered here: the other window receives the id and the refund.
    WindowManager::GetWindow<ItemLevelDownWindow>()->OpenWindowData(item.uniqueId, item.LevelDownRefund());
}

void InventoryItemInfoWindow::PlayLevelUpAnim() {
    mainCharacteristicItem->PlayBumpAnim();
    equipmentItem->PlayBumpLevelAnim();
}

}  // namespace brimhold
