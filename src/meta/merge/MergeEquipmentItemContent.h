#pragma once

#include "meta/inventory/views/CellList.h"
#include "ui/windows/WindowContent.h"

namespace brimhold {

class MergeEquipmentItem;

/// The grid of all armour that can be merged, equipped or not. A pick leaves it, and locks whatever cannot join.
class MergeEquipmentItemContent : public WindowContent {
public:
    void Init() override;
    void CreateItems() override;
    /// Five cells to a row.
    void UpdateContentSize() override;
    void UpdateItems() override;

    static bool CanAddNewItem(int itemId);
    /// Lights up enough copies of the item for a merge, and locks all else.
    void GlowCurrentItemId(int itemId);

private:
    void OnAddToMerge(int uniqueId);
    void OnRemoveFromMerge(int uniqueId);
    void OnResetMerge();

    /// Shown while there is nothing to pick.
    Ref<SceneObject> emptyHint;

    CellList<MergeEquipmentItem> items;

    ENGINE_COMPONENT(MergeEquipmentItemContent, WindowContent, (emptyHint))
};

}  // namespace brimhold
