#include "meta/inventory/bag/BagItemPanel.h"

#include "meta/inventory/bag/BagTab.h"
#include "ui/windows/WindowContent.h"

namespace brimhold {

ENGINE_REGISTER(BagItemPanel)

void BagItemPanel::Init() {
    tabs = object->GetAllInChildren<BagTab>();
    contents = object->GetAllInChildren<WindowContent>();
    for (int tabId = 0; tabId < CountOf(contents); ++tabId) {
        tabs.at(tabId)->Init([this](int chosen) { OnBagTabButtonClick(chosen); }, tabId);
        contents[tabId]->Init();
    }
}

void BagItemPanel::UpdatePanel() {
    for (const Ref<WindowContent>& content : contents) content->UpdateItems();
}

void BagItemPanel::OnBagTabButtonClick(int tabId) {
    if (!HasIndex(contents, tabId)) return;
    contents[currentTabId]->Hide();
    tabs[currentTabId]->Hide();
    currentTabId = tabId;
    contents[tabId]->UpdateContentSize();
    contents[tabId]->Show();
    tabs[tabId]->Show();
}

}  // namespace brimhold
