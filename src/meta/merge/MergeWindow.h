#pragma once

#include "meta/inventory/views/EquipmentWindow.h"

namespace brimhold {

class MergeEquipmentItemContent;
class MergePanel;
struct QuestData;

/// Where the player picks three items from a grid and merges them.
class MergeWindow : public EquipmentWindow {
public:
    /// The quest that can teach merging.
    static constexpr int QuestId = 105;

    void Initialization(WindowType type) override;
    void OpenWindow() override;

    static bool IsNeedShowTutorial(const QuestData* questData);
    /// While that quest is current, lights up the items it names and pulses the merge button, until the next merge.
    /// The shipped chain has no quest to merge, so nothing starts it.
    void OpenWindowTutorial();

private:
    void CloseWindowTutorial();
    void OnMergeUpdate();
    void OnResetMerge();
    void OnAddToMerge();

    Ref<MergePanel> mergePanel;
    Ref<MergeEquipmentItemContent> content;

    bool tutorialStatus = false;

    ENGINE_COMPONENT(MergeWindow, EquipmentWindow, (mergePanel, content))
};

}  // namespace brimhold
