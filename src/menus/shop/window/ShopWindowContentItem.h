#pragma once

#include <vector>

#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/shop/ShopWindowDataManager.h"

namespace brimhold {

class ShopWindowItemBase;
class ShopWindowPrefabs;

/// A section of a shop page: a title over a grid of small items, three to a row, or of packs, one to a row.
class ShopWindowContentItem : public Component {
public:
    /// Makes a widget for each item, named after its product.
    void Init(const ShopWindowTabData& section, const ShopWindowPrefabs& prefabs);
    /// Refreshes the widgets, and hides the section when none of them shows.
    void UpdateContentItem();
    void UpdateContentSize();
    /// Takes the widgets' "new" marks off.
    void CleanupContent();

    RectTransform& ContentTransform() const { return RectTransform::Of(*this); }

private:
    int ShownCount() const;

    Ref<Text> titleText;
    Ref<RectTransform> itemsTransform;
    Ref<GridLayout> gridLayoutGroup;

    std::vector<Ref<ShopWindowItemBase>> items;

    ENGINE_COMPONENT(ShopWindowContentItem, Component, (titleText, itemsTransform, gridLayoutGroup))
};

}  // namespace brimhold
