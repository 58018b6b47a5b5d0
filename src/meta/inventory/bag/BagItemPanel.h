#pragma once

#include <vector>

#include "core/Prelude.h"

namespace brimhold {

class BagTab;
class WindowContent;

/// The bag. The tabs and the pages among its children belong together in their order.
class BagItemPanel : public Component {
public:
    void Init();
    void UpdatePanel();
    void OpenCurrentTab() { OnBagTabButtonClick(currentTabId); }
    void OnBagTabButtonClick(int tabId);

private:
    std::vector<Ref<BagTab>> tabs;
    std::vector<Ref<WindowContent>> contents;
    int currentTabId = 0;

    ENGINE_COMPONENT(BagItemPanel, Component, ())
};

}  // namespace brimhold
