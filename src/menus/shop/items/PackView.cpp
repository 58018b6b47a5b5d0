#include "menus/shop/items/PackView.h"

#include "menus/shop/ShopAmounts.h"

namespace brimhold {

PackView::PackView(const SceneObject& root, Ref<Image> itemImage, Ref<Image> bigItemImage, Ref<Image> backImage)
    : entries(root.GetAllInChildren<ShopWindowItemBigItems>()),
      itemImage(itemImage),
      bigItemImage(bigItemImage),
      back(backImage) {}

void PackView::ShowContents(const ShopWindowTabItemData& pack, float scale) const {
    const OrderedMap<int, int> contents = ShopAmounts::Pack(pack.PackIdCount, scale);
    auto line = contents.begin();
    for (const Ref<ShopWindowItemBigItems>& entry : entries) {
        entry->object->SetActive(line != contents.end());
        if (line == contents.end()) continue;
        entry->Init(line->first, line->second);
        ++line;
    }
    if (line != contents.end()) Log::Error("PackView => no room for all of {}", pack.ProductId);
}

void PackView::ShowStyle(const BigItemStyle& style) const {
    itemImage->SetEnabled(!style.BigItemSprite);
    bigItemImage->SetEnabled(static_cast<bool>(style.BigItemSprite));
    bigItemImage->sprite = style.BigItemSprite;
    back.Tint(style.BackColor);
    for (const Ref<ShopWindowItemBigItems>& entry : entries) entry->UpdateColor(style.BackItemsColor);
}

}  // namespace brimhold
