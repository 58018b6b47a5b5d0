#pragma once

#include "meta/inventory/bag/BagContent.h"
#include "meta/inventory/views/CellList.h"

namespace brimhold {

class ResourceItem;
class WindowTip;

/// The page of the bag that lists the materials in stock. A tap on one says what it is for.
class ResourceContent : public BagContent {
public:
    void CreateItems() override { UpdateItems(); }
    void UpdateItems() override;
    /// Four cells to a row, counting every cell made, in use or not.
    void UpdateContentSize() override;

    static bool IsResourceHasOnStock(int itemId);

private:
    void AddNewItem(int itemId);
    void ShowWindowTio(Ref<ResourceItem> resourceItem);

    Ref<WindowTip> windowTip;

    CellList<ResourceItem> items;

    ENGINE_COMPONENT(ResourceContent, BagContent, (windowTip))
};

}  // namespace brimhold
