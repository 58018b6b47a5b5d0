#pragma once

#include <vector>

#include "ui/windows/WindowBase.h"

namespace brimhold {

class NeedResourceItem;
class PlayerUpgradeContent;
struct QuestData;
class WindowTip;

/// Where the player buys levels of the wall's characteristics. It points out the row that the current quest asks for.
class PlayerUpgradeWindow : public WindowBase {
public:
    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;

    static bool IsNeedShowTutorial(const QuestData& quest);

private:
    void UpdateNeedResourcePanel();
    void OpenWindowTutorial();
    void OnUpdateStock(int id, int count);

    /// What the counters above the list show, in their order.
    std::vector<int> UpgradeResources{429, 430, 431};
    Ref<Button> backTapCloseButton;
    Ref<PlayerUpgradeContent> content;
    Ref<WindowTip> windowTip;

    /// The counters, by resource.
    OrderedMap<int, Ref<NeedResourceItem>> needResourceItems;

    ENGINE_COMPONENT(PlayerUpgradeWindow, WindowBase, (UpgradeResources, backTapCloseButton, content, windowTip))
};

}  // namespace brimhold
