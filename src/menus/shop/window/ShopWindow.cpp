/*
 * Ties the shop window to its tabs. Opening refreshes the pages and then picks one, closing hides
 * them and clears their marks, and a purchase or a returning free claim refreshes the contents
 * without changing the page.
 */
#include "menus/shop/window/ShopWindow.h"

#include "engine/tween/Tweens.h"
#include "menus/shop/ShopWindowManager.h"
#include "menus/shop/window/ShopWindowPrefabs.h"
#include "menus/shop/window/ShopWindowTabs.h"
#include "ui/animation/Pop.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_REGISTER(ShopWindow)

void ShopWindow::Initialization(WindowType type) {
    WindowBase::Initialization(type);
    ShopWindowManager::Initialization();
    // The templates must be ready first, because tabs->Init() builds the pages from them. With the
    // map still empty, sections would come out without widgets.
    prefabs->Init();
    tabs->Init();
    ShopWindowManager::OnPurchaseUpdate.Add(this, &ShopWindow::OnPurchaseUpdate);
    ShopWindowManager::OnFreeClaimsReturn.Add(this, &ShopWindow::OnPurchaseUpdate);
    ShopWindowManager::OnShopInformNewTab.Add(this, &ShopWindow::OnShopInformNewTab);
}

void ShopWindow::OpenWindow() {
    // The refresh settles which sections are visible, and OpenCurrentTab chooses its page by that.
    tabs->UpdateTab();
    tabs->OpenCurrentTab();
    Show();
}

void ShopWindow::CloseWindow() {
    tabs->Cleanup();
    HideBag();
    Hide();
}

void ShopWindow::OpenWindowData(ShopWindowTabType tabType) {
    if (!IsShow()) WindowManager::OpenWindow(GetWindowType());
    tabs->OpenCurrentTab(tabType);
}

bool ShopWindow::IsCurrentTabTypeIsActive(ShopWindowTabType tabType) const {
    return tabs->IsActiveTabType(tabType);
}

void ShopWindow::PumpBag() {
    // A pump may arrive during the previous one, so the old tween is stopped and the scale reset
    // before the next starts.
    Tweens::Kill(Bag->transform);
    Bag->transform->SetLocalScale(Vec3(1));
    Pop::In(Bag->transform);
}

void ShopWindow::OnPurchaseUpdate() {
    tabs->UpdateContents();
}

void ShopWindow::OnShopInformNewTab(ShopWindowTabType tabType) {
    tabs->ShowNew(tabType);
}

}  // namespace brimhold
