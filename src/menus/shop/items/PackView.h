#pragma once

#include <vector>

#include "menus/shop/ShopWindowTabItemData.h"
#include "menus/shop/items/ShopWindowItemBigItems.h"

namespace brimhold {

/// Draws a pack, for the shop's pack widget and the offer window alike. Nothing of an earlier pack stays behind.
class PackView {
public:
    PackView() = default;
    /// The entries are the active ones below `root`.
    PackView(const SceneObject& root, Ref<Image> itemImage, Ref<Image> bigItemImage, Ref<Image> backImage);

    /// Shows as many entries as it has room for.
    void ShowContents(const ShopWindowTabItemData& pack, float scale) const;
    void ShowStyle(const BigItemStyle& style) const;

private:
    std::vector<Ref<ShopWindowItemBigItems>> entries;
    Ref<Image> itemImage;
    Ref<Image> bigItemImage;
    Tintable back;
};

}  // namespace brimhold
