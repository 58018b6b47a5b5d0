/*
 * Fills a grid with one cell for each owned item that can be merged and is not a weapon, and
 * follows the selection through the events of MergeManager. A pick hides its cell and locks the
 * cells that cannot join it. Putting a pick back only shows its cell again, so the locks last
 * until the selection is empty or the grid is rebuilt. Cells are hidden rather than removed, which
 * lets a pick return to its own place.
 */
#include "meta/merge/MergeEquipmentItemContent.h"

#include "meta/merge/MergeEquipmentItem.h"
#include "meta/merge/MergeManager.h"

namespace brimhold {
namespace {

constexpr int CellsPerRow = 5;
constexpr float RowSpacing = 5;

}  // namespace

ENGINE_REGISTER(MergeEquipmentItemContent)

void MergeEquipmentItemContent::Init() {
    MergeManager::OnAddToMerge.Add(this, &MergeEquipmentItemContent::OnAddToMerge);
    MergeManager::OnRemoveFromMerge.Add(this, &MergeEquipmentItemContent::OnRemoveFromMerge);
    MergeManager::OnMergedUpdate.Add(this, &MergeEquipmentItemContent::UpdateItems);
    MergeManager::OnResetMerge.Add(this, &MergeEquipmentItemContent::OnResetMerge);
    CreateItems();
    UpdateContentSize();
}

void MergeEquipmentItemContent::CreateItems() {
    for (const OwnedItem& item : OwnedItem::AllSorted()) {
        if (CanAddNewItem(item.design.Id())) items.AddNewItem(itemViewPrefab, transform)->UpdateItem(item);
    }
    emptyHint->SetActive(items.InUse().empty());
}

void MergeEquipmentItemContent::UpdateItems() {
    items.RemoveItems();
    CreateItems();
    UpdateContentSize();
    // A cell may still be hidden or locked from an earlier pick, so the rebuild ends by clearing
    // both.
    OnResetMerge();
}

void MergeEquipmentItemContent::UpdateContentSize() {
    const int rows = RowsFor(CountOf(items.InUse()), CellsPerRow);
    // Each row brings its own spacing, the last one too: 10 cells of height 100 make 2 rows and a
    // height of 210.
    contentTransform->SetHeight(static_cast<float>(rows) * (itemViewPrefab->Height() + RowSpacing));
}

bool MergeEquipmentItemContent::CanAddNewItem(int itemId) {
    const EquipmentDesign design(itemId);
    return design.IsEquipment() && !design.IsWeapon() && design.IsMergeable();
}

void MergeEquipmentItemContent::GlowCurrentItemId(int itemId) {
    int glowing = 0;
    for (const Ref<MergeEquipmentItem>& cell : items.InUse()) {
        // With five copies owned, the first three in grid order glow and the other two are locked
        // like everything else.
        if (cell->Item().design.Id() == itemId && glowing < MergeManager::MergeNeedCount) {
            cell->GlowAnim();
            ++glowing;
        } else {
            cell->LockImage();
        }
    }
}

void MergeEquipmentItemContent::OnAddToMerge(int uniqueId) {
    const EquipmentDesign picked = OwnedItem::Find(uniqueId).value().design;
    for (const Ref<MergeEquipmentItem>& cell : items.InUse()) {
        const EquipmentDesign& design = cell->Item().design;
        const bool isAlike = design.Rarity() == picked.Rarity() && design.Type() == picked.Type();
        // This only adds locks and lifts none. Another entity may still join if it has the same
        // rarity and type.
        if (!isAlike || design.Has<MergeUniqueItemComponent>()) cell->LockImage();
        if (cell->Item().uniqueId == uniqueId) cell->object->SetActive(false);
    }
}

void MergeEquipmentItemContent::OnRemoveFromMerge(int uniqueId) {
    for (const Ref<MergeEquipmentItem>& cell : items.InUse()) {
        if (cell->Item().uniqueId == uniqueId) cell->object->SetActive(true);
    }
}

void MergeEquipmentItemContent::OnResetMerge() {
    for (const Ref<MergeEquipmentItem>& cell : items.InUse()) {
        cell->UnlockImage();
        cell->object->SetActive(true);
    }
}

}  // namespace brimhold
