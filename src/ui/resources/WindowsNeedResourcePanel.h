#pragma once

#include <vector>

#include "engine/ui/LineLayout.h"
#include "ui/resources/NeedResourceItem.h"
#include "ui/widgets/ShowableComponent.h"
#include "ui/windows/WindowType.h"

namespace brimhold {

/// The resource strip: a row of counters that comes up over the windows that spend resources, and shows those that
/// the top window spends.
class WindowsNeedResourcePanel : public Component {
public:
    static constexpr int MaxCount = 4;
    static constexpr float MaxCountSpacing = 22.6f;
    static constexpr float DefaultSpacing = 37;

    static Ref<WindowsNeedResourcePanel> Instance();

    /// Shows as many of the resources as it has cells, and follows the stock until a window closes.
    void ShowPanel(std::vector<int> resourceIds);
    void HidePanel() { showable->Hide(); }
    /// Empty when the resource is not in the strip's list.
    Ref<NeedResourceItem> GetItem(int id) const;
    bool NeedShowPanel(WindowType window) const { return windowsResourcePanel.contains(window); }

private:
    void OnCreate() override;
    void BuildTable();
    void OnOpenWindow(WindowType window);
    void OnCloseWindow();
    void OnStockChange(int id, int count);
    void UpdatePanel(std::vector<int> resourceIds);
    void UpdateItems();

    Ref<ShowableComponent> showable;
    Ref<RectTransform> back;
    Ref<RowLayout> grid;
    /// Which resources go with which kind of window.
    OrderedMap<WindowType, std::vector<int>> windowsResourcePanel;
    /// Kinds that, back on top after a close, get the list that was shown before the last opening.
    std::vector<WindowType> dynamicWiwndows{WindowType::CollectableInfoWindow, WindowType::BuildingUpgradeWindow};
    float backOffset = 120;

    std::vector<Ref<NeedResourceItem>> items;
    float itemWidth = 0;
    std::vector<int> currResIds;
    std::vector<int> prevResIds;

    ENGINE_COMPONENT(WindowsNeedResourcePanel, Component, (showable, back, grid, dynamicWiwndows, backOffset))
};

}  // namespace brimhold
