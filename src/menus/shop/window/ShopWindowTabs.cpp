/*
 * Pairs tabs with pages by index and keeps one page on show. Every way of opening a page ends in
 * OnTabButtonClick, which refuses pages without content, so currentTabId moves there only to a
 * page that can be shown. Visibility comes from the last refresh, so UpdateTab or UpdateContents
 * should run before a page is chosen.
 */
#include "menus/shop/window/ShopWindowTabs.h"

#include "menus/shop/window/ShopWindowMainContent.h"
#include "menus/shop/window/ShopWindowTab.h"

namespace brimhold {

ENGINE_REGISTER(ShopWindowTabs)

void ShopWindowTabs::Init() {
    tabs = object->GetAllInChildren<ShopWindowTab>();
    contents = object->GetAllInChildren<ShopWindowMainContent>();
    if (contents.empty()) Log::Error("ShopWindowTabs.Init => the shop has no page");
    if (tabs.size() < contents.size()) {
        // A page without a tab could never be reached, so it is not built either.
        Log::Error("ShopWindowTabs.Init => {} pages but only {} tabs", contents.size(), tabs.size());
        for (size_t index = tabs.size(); index < contents.size(); ++index) contents[index]->object->SetActive(false);
        contents.resize(tabs.size());
    }
    // Counts by pages, so surplus tabs are neither initialised nor given a click handler.
    for (int index = 0; index < CountOf(contents); ++index) {
        tabs[index]->Init([this](int tabId) { OnTabButtonClick(tabId); }, index);
        contents[index]->Init();
    }
}

void ShopWindowTabs::UpdateTab() {
    UpdateContents();
    for (int index = 0; index < CountOf(contents); ++index) tabs[index]->UpdateTab(contents[index]->CanShowContent());
}

void ShopWindowTabs::UpdateContents() {
    if (contents.empty()) return;
    for (const Ref<ShopWindowMainContent>& page : contents) page->UpdateItems();
    // Each page's UpdateItems sets the size of the shared scrolled content, which leaves it
    // fitting the last page in the list. Sizing the current page again corrects that.
    contents[currentTabId]->UpdateContentSize();
}

void ShopWindowTabs::OpenCurrentTab() {
    if (contents.empty()) return;
    // The page of an earlier visit is hidden already, and its tab may have gained a mark since.
    if (contents.at(currentTabId)->IsShow()) HidePage(currentTabId);
    currentTabId = ShowablePage(0);
    OnTabButtonClick(currentTabId);
}

void ShopWindowTabs::OpenCurrentTab(ShopWindowTabType tabType) {
    if (contents.empty()) return;
    // If the wanted page is already the current one, it is neither hidden nor sent back to the
    // top, and only the scroll below takes place.
    if (const int page = ShowablePage(PageOf(tabType)); page != currentTabId) {
        currentTabId = page;
        Cleanup();
        OnTabButtonClick(page);
    }
    contents[currentTabId]->ScrollToTab(tabType);
}

void ShopWindowTabs::OnTabButtonClick(int tabId) {
    if (tabId < 0 || tabId >= CountOf(contents) || !contents[tabId]->CanShowContent()) return;
    const Ref<ShopWindowMainContent> page = contents[tabId];
    // The old page goes first, so clicking the current tab hides its page and shows it again from
    // the top. The size is set before showing because the content may still fit another page.
    HidePage(currentTabId);
    page->UpdateContentSize();
    page->Show();
    tabs[tabId]->Show();
    currentTabId = tabId;
    page->NewPage();
}

void ShopWindowTabs::Cleanup() {
    for (int index = 0; index < CountOf(contents); ++index) {
        HidePage(index);
        contents[index]->Cleanup();
    }
}

bool ShopWindowTabs::IsActiveTabType(ShopWindowTabType tabType) const {
    // PageOf falls back to page 0 for an unknown type, but that page then checks for the type
    // itself, so the answer is still false.
    return !contents.empty() && contents[PageOf(tabType)]->IsActiveTabType(tabType);
}

void ShopWindowTabs::ShowNew(ShopWindowTabType tabType) {
    for (int index = 0; index < CountOf(contents); ++index) {
        // Marks the tab of every page that has the type, whereas PageOf settles on one.
        if (contents[index]->ContainsTabType(tabType)) tabs[index]->ShowNew();
    }
}

int ShopWindowTabs::PageOf(ShopWindowTabType tabType) const {
    // Runs backwards so that the last match wins: a type on pages 1 and 3 gives 3. Page 0 needs no
    // test, being the fallback anyway.
    for (int index = CountOf(contents) - 1; index > 0; --index) {
        if (contents[index]->ContainsTabType(tabType)) return index;
    }
    return 0;
}

int ShopWindowTabs::ShowablePage(int wanted) const {
    if (contents[wanted]->CanShowContent()) return wanted;
    for (int index = 0; index < CountOf(contents); ++index) {
        if (contents[index]->CanShowContent()) return index;
    }
    // With no page to show, the wanted index comes back unchanged, and OnTabButtonClick then turns
    // it down. Callers make sure that there is at least one page.
    return wanted;
}

void ShopWindowTabs::HidePage(int index) {
    contents[index]->Hide();
    tabs[index]->Hide();
}

}  // namespace brimhold
