#pragma once

#include "engine/ui/ScrollView.h"
#include "menus/shop/ShopWindowTabType.h"
#include "ui/windows/WindowContent.h"

namespace brimhold {

class ShopWindowContentItem;
class ShopWindowPrefabs;

/// A page of the shop: a column of sections. All pages lie in the content of one scroll view, and a page's place among
/// its siblings says which page of the design data it shows.
class ShopWindowMainContent : public WindowContent {
public:
    void Init() override;
    void CreateItems() override {}
    /// Also sizes the scrolled content, so call it last on the page that is to show.
    void UpdateContentSize() override;
    void UpdateItems() override;
    bool CanShowContent() const override;
    /// Takes the items' "new" marks off.
    void Cleanup() override;

    bool IsShow() const { return showable->IsShow(); }
    bool ContainsTabType(ShopWindowTabType tabType) const { return items.contains(tabType); }
    bool IsActiveTabType(ShopWindowTabType tabType) const;

    /// Jumps to the top.
    void NewPage();
    /// Glides until the section is in the middle of the view, if the page has it on show.
    void ScrollToTab(ShopWindowTabType tabType);

private:
    Ref<ShopWindowPrefabs> prefabs;
    Ref<ScrollView> scrollRect;

    OrderedMap<ShopWindowTabType, Ref<ShopWindowContentItem>> items;

    ENGINE_COMPONENT(ShopWindowMainContent, WindowContent, (prefabs, scrollRect))
};

}  // namespace brimhold
