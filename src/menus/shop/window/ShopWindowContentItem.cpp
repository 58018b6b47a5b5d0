/*
 * Builds one section from the design data and keeps its height in step with the widgets on show.
 * Init makes the widgets once. Later refreshes call UpdateContentItem first, since it settles
 * which widgets are visible, and then UpdateContentSize, which counts them.
 */
#include "menus/shop/window/ShopWindowContentItem.h"

#include "menus/shop/items/ShopWindowItemBase.h"
#include "menus/shop/window/ShopWindowPrefabs.h"

namespace brimhold {
namespace {

/// A widget this wide has a row to itself.
constexpr float WideWidth = 400;
constexpr int CellsPerRow = 3;
constexpr float RowHeight = 508;
constexpr float TitleHeight = 154;
constexpr Vec2 Spacing{10, 10};
constexpr Vec2 WideSpacing{10, 15};
constexpr float ExtraPerWideItem = 10;

}  // namespace

ENGINE_REGISTER(ShopWindowContentItem)

void ShopWindowContentItem::Init(const ShopWindowTabData& section, const ShopWindowPrefabs& prefabs) {
    titleText->text = section.Name;
    for (const ShopWindowTabItemData& item : section.TabItemDatas) {
        if (item.NotShowInShop) continue;
        const Ref<ShopWindowItemBase> widget = prefabs.InstantiateShopItem(item.Type, itemsTransform);
        // A type without a template yields no widget, and the item is left out of the section.
        if (!widget) continue;
        if (!item.ProductId.empty()) widget->object->name = item.ProductId;
        widget->Init(section.TabType, item);
        items.push_back(widget);
    }
    UpdateContentSize();
}

void ShopWindowContentItem::UpdateContentItem() {
    for (const Ref<ShopWindowItemBase>& item : items) item->UpdateItem();
    object->SetActive(ShownCount() > 0);
}

void ShopWindowContentItem::UpdateContentSize() {
    // The first widget supplies the cell size, so a section without widgets keeps the size it has.
    if (items.empty()) return;
    const Vec2 cellSize = RectTransform::Of(*items.front()).Size();
    const bool isWide = cellSize.x >= WideWidth;
    gridLayoutGroup->cellSize = cellSize;
    gridLayoutGroup->spacing = isWide ? WideSpacing : Spacing;

    // The grid gives every widget the size of the first.
    const int shown = ShownCount();
    const int rows = isWide ? shown : RowsFor(shown, CellsPerRow);
    const float gridHeight = static_cast<float>(std::max(rows, 1)) * RowHeight;
    const float extra = isWide ? static_cast<float>(shown) * ExtraPerWideItem : 0;
    itemsTransform->SetSize({ContentTransform().Width(), gridHeight});
    // Two packs give 2 * 508 = 1016 for the grid and 2 * 10 = 20 extra, so with the title the
    // section is 1190 high. With nothing shown, one row is still reserved: 508 + 154 = 662.
    ContentTransform().SetHeight(extra + gridHeight + TitleHeight);
}

void ShopWindowContentItem::CleanupContent() {
    for (const Ref<ShopWindowItemBase>& item : items) item->Cleanup();
}

// Counts by the widgets' own flags, not by whether their parents are active. Otherwise the widgets
// of a hidden section would count as hidden too, and UpdateContentItem could not bring the section
// back.
int ShopWindowContentItem::ShownCount() const {
    return static_cast<int>(
        std::ranges::count_if(items, [](const auto& item) { return item->object->IsActiveSelf(); }));
}

}  // namespace brimhold
