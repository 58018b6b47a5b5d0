/*
 * Draws a pack's scaled contents into its entry widgets and applies its pictures and colours.
 */
#include "menus/shop/items/PackView.h"

#include "menus/shop/ShopAmounts.h"
#include "ui/widgets/FillCells.h"

namespace brimhold {

PackView::PackView(const SceneObject& root, Ref<Image> itemImage, Ref<Image> bigItemImage, Ref<Image> backImage)
    : entries(root.GetAllInChildren<ShopWindowItemBigItems>()),
      itemImage(itemImage),
      bigItemImage(bigItemImage),
      back(backImage) {}

void PackView::ShowContents(const ShopWindowTabItemData& pack, float scale) const {
    // Running out of entries is reported but does not stop the drawing.
    if (pack.PackIdCount.size() > entries.size()) Log::Error("PackView => no room for all of {}", pack.ProductId);
    FillCells(entries, ShopAmounts::Pack(pack.PackIdCount, scale),
              [](ShopWindowItemBigItems& entry, const auto& line) { entry.Init(line.first, line.second); });
}

void PackView::ShowStyle(const BigItemStyle& style) const {
    // The two pictures exclude each other. Both switches are set on each call, so a view that is
    // reused for a pack without a large picture goes back to the ordinary one.
    itemImage->SetEnabled(!style.BigItemSprite);
    bigItemImage->SetEnabled(static_cast<bool>(style.BigItemSprite));
    bigItemImage->sprite = style.BigItemSprite;
    back.Tint(style.BackColor);
    for (const Ref<ShopWindowItemBigItems>& entry : entries) entry->UpdateColor(style.BackItemsColor);
}

}  // namespace brimhold
