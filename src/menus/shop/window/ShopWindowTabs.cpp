#include "menus/shop/window/ShopWindowTabs.h"

#include "menus/shop/window/ShopWindowMainContent.h"
#include "menus/shop/window/ShopWindowTab.h"

namespace brimhold {

ENGINE_REGISTER(ShopWindowTabs)

void ShopWindowTabs::Init() {
    tabs = object->GetAllInChildren<ShopWindowTab>();
    contents = object->GetAllInChildren<ShopWindowMainContent>();
    if (contents.empty() || tabs.size() < contents.size()) {
        throw std::runtime_error("The shop needs a page, and a tab for each page");
    }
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
    for (const Ref<ShopWindowMainContent>& page : contents) page->UpdateItems();
    contents.at(currentTabId)->UpdateContentSize();
}

void ShopWindowTabs::OpenCurrentTab() {
    // The page of an earlier visit is hidden already, and its tab may have gained a mark since.
    if (contents.at(currentTabId)->IsShow()) HidePage(currentTabId);
    currentTabId = ShowablePage(0);
    OnTabButtonClick(currentTabId);
}

void ShopWindowTabs::OpenCurrentTab(ShopWindowTabType tabType) {
    if (const int page = ShowablePage(PageOf(tabType)); page != currentTabId) {
        currentTabId = page;
        Cleanup();
        OnTabButtonClick(page);
    }
    contents[currentTabId]->ScrollToTab(tabType);
}

void ShopWindowTabs::OnTabButtonClick(int tabId) {
    const Ref<ShopWindowMainContent> page = contents.at(tabId);
    if (!page->CanShowContent()) return;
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
    return contents.at(PageOf(tabType))->IsActiveTabType(tabType);
}

void ShopWindowTabs::ShowNew(ShopWindowTabType tabType) {
    for (int index = 0; index < CountOf(contents); ++index) {
        if (contents[index]->ContainsTabType(tabType)) tabs[index]->ShowNew();
    }
}

int ShopWindowTabs::PageOf(ShopWindowTabType tabType) const {
    for (int index = CountOf(contents) - 1; index > 0; --index) {
        if (contents[index]->ContainsTabType(tabType)) return index;
    }
    return 0;
}

int ShopWindowTabs::ShowablePage(int wanted) const {
    if (contents.at(wanted)->CanShowContent()) return wanted;
    for (int index = 0; index < CountOf(contents); ++index) {
        if (contents[index]->CanShowContent()) return index;
    }
    return wanted;
}

void ShopWindowTabs::HidePage(int index) {
    contents[index]->Hide();
    tabs[index]->Hide();
}

}  // namespace brimhold
