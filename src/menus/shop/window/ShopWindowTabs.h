#pragma once

#include <vector>

#include "core/Prelude.h"
#include "menus/shop/ShopWindowTabType.h"

namespace brimhold {

class ShopWindowMainContent;
class ShopWindowTab;

/// Switches between the shop's pages. The tabs and the pages are those below it, paired in order.
class ShopWindowTabs : public Component {
public:
    void Init();
    /// Refreshes the pages, and the locks on their tabs.
    void UpdateTab();
    void UpdateContents();

    // A page with nothing to show gives way to the first that has something.
    void OpenCurrentTab();
    void OpenCurrentTab(ShopWindowTabType tabType);
    void OnTabButtonClick(int tabId);
    /// Hides every page, and takes all "new" marks off.
    void Cleanup();

    bool IsActiveTabType(ShopWindowTabType tabType) const;
    void ShowNew(ShopWindowTabType tabType);

private:
    /// The last page with such a section, or else the first page.
    int PageOf(ShopWindowTabType tabType) const;
    int ShowablePage(int wanted) const;
    void HidePage(int index);

    std::vector<Ref<ShopWindowTab>> tabs;
    std::vector<Ref<ShopWindowMainContent>> contents;
    int currentTabId = 0;

    ENGINE_COMPONENT(ShopWindowTabs, Component, ())
};

}  // namespace brimhold
