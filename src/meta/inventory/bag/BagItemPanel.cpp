/*
 * Pairs the bag's tabs with its pages by index and keeps one page on show. Init trims both lists
 * to the pairs it can use, UpdatePanel refills the pages, and a tab's click comes back as an index
 * that swaps the page.
 */
#include "meta/inventory/bag/BagItemPanel.h"

#include "meta/inventory/bag/BagTab.h"
#include "ui/windows/WindowContent.h"

namespace brimhold {

ENGINE_REGISTER(BagItemPanel)

void BagItemPanel::Init() {
    tabs = object->GetAllInChildren<BagTab>();
    contents = object->GetAllInChildren<WindowContent>();
    // A page without a tab cannot be chosen, except the first, which shows when there are no tabs at all.
    const int shown = std::min(CountOf(contents), std::max(CountOf(tabs), 1));
    if (CountOf(tabs) != CountOf(contents)) {
        Log::Error("BagItemPanel.Init => {} tabs for {} pages, showing {} pages", tabs.size(), contents.size(), shown);
    }
    // With 3 tabs and 4 pages, 3 are shown and the last page is hidden; with no tabs and 2 pages,
    // the first page alone stays.
    for (int tabId = shown; tabId < CountOf(contents); ++tabId) contents[tabId]->HideImmediately();
    for (int tabId = shown; tabId < CountOf(tabs); ++tabId) tabs[tabId]->object->SetActive(false);
    contents.erase(contents.begin() + shown, contents.end());
    // Without tabs, shown can be 1 while this list is empty, and erasing from begin() + 1 would
    // run past its end.
    if (CountOf(tabs) > shown) tabs.erase(tabs.begin() + shown, tabs.end());

    for (int tabId = 0; tabId < shown; ++tabId) {
        if (HasIndex(tabs, tabId)) tabs[tabId]->Init([this](int chosen) { OnBagTabButtonClick(chosen); }, tabId);
        contents[tabId]->Init();
    }
    currentTabId = 0;
}

void BagItemPanel::UpdatePanel() {
    for (const Ref<WindowContent>& content : contents) content->UpdateItems();
}

void BagItemPanel::OnBagTabButtonClick(int tabId) {
    if (!HasIndex(contents, tabId)) return;
    // Hiding comes before showing, so reopening the current tab leaves it visible.
    contents[currentTabId]->Hide();
    if (HasIndex(tabs, currentTabId)) tabs[currentTabId]->Hide();
    currentTabId = tabId;
    // The pages share one scrolling parent, so its height must be set again for the page that
    // comes up.
    contents[tabId]->UpdateContentSize();
    contents[tabId]->Show();
    if (HasIndex(tabs, tabId)) tabs[tabId]->Show();
}

}  // namespace brimhold
