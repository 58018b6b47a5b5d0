#pragma once

#include <vector>

#include "menus/main/ResourceBarItem.h"
#include "services/stock/StaticIds.h"
#include "ui/widgets/ShowableComponent.h"
#include "ui/windows/IMenuBar.h"
#include "ui/windows/WindowType.h"

namespace brimhold {

/// The counters at the top of the main menu: gold, gems, and whatever else the open window spends.
class ResourceBar : public Component, public IResourceBar {
public:
    void Show() override { showable->Show(); }
    void Hide() override { showable->Hide(); }

    // These list the defaults, the defaults and one more, or exactly those given, and follow the stock from then on.
    void UpdateResources() override { UpdateResources(defaultResIds); }
    void UpdateResources(int resourceId);
    void UpdateResources(std::vector<int> resourceIds);
    /// Lists the defaults and stops following the stock.
    void ResetToDefaultResources();
    void RefreshCounts() override { UpdateItems(); }

private:
    void OnStart() override;
    void OnOpenWindow(WindowType windowType);
    void OnCloseWindow(WindowType windowType);
    void FollowStock();
    void IgnoreStock();
    void OnStockChange(int id, int /*count*/) { UpdateCurrResourceItem(id); }

    void UpdateBar(std::vector<int> resourceIds);
    void UpdateCurrResourceItem(int id);
    void ResetItems();
    void UpdateItems();

    Ref<ShowableComponent> showable;
    std::vector<Ref<ResourceBarItem>> items;
    std::vector<int> currResIds;
    std::vector<int> defaultResIds{StaticIds::Gold, StaticIds::Gem};

    ENGINE_COMPONENT(ResourceBar, Component, (showable))
};

}  // namespace brimhold
