#pragma once

#include "menus/shop/ShopWindowTabType.h"
#include "ui/windows/WindowBase.h"

namespace brimhold {

class ShopWindowPrefabs;
class ShopWindowTabs;

/// The shop: pages of sections behind a row of tabs. It is built once, and refreshed at every opening and purchase.
class ShopWindow : public WindowBase {
public:
    /// Where the icons of a purchase land when the resource strip has no cell for them.
    Ref<ShowableComponent> Bag;

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;
    /// Opens the shop if need be, and brings the section into view.
    void OpenWindowData(ShopWindowTabType tabType);
    bool IsCurrentTabTypeIsActive(ShopWindowTabType tabType) const;

    void ShowBag() { Bag->Show(); }
    void HideBag() { Bag->Hide(); }
    void PumpBag();

private:
    void OnPurchaseUpdate();
    void OnShopInformNewTab(ShopWindowTabType tabType);

    Ref<ShopWindowTabs> tabs;
    Ref<ShopWindowPrefabs> prefabs;

    ENGINE_COMPONENT(ShopWindow, WindowBase, (tabs, prefabs, Bag))
};

}  // namespace brimhold
