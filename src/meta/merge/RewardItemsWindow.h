#pragma once

#include <vector>

#include "meta/inventory/views/EquipmentWindow.h"
#include "meta/merge/MergedData.h"

namespace brimhold {

class RewardItemsContent;
class RewardRefaundItems;

/// Shows what a merge has given, under a turning light. The items and the refund are the player's already.
class RewardItemsWindow : public EquipmentWindow {
public:
    void Initialization(WindowType type) override;
    void OpenWindowData(const MergedData& mergedData) { OpenWindowData(std::vector{mergedData}); }
    void OpenWindowData(const std::vector<MergedData>& mergedDatas);
    /// Shows these unique ids, and leaves the refund as it was.
    void OpenWindowData(const std::vector<int>& items);
    void OpenWindow() override;
    void CloseWindow() override;

private:
    void PlayAnim();
    void StopAnim();

    Ref<RewardItemsContent> content;
    Ref<RewardRefaundItems> refaund;
    Ref<Transform> animImage;

    ENGINE_COMPONENT(RewardItemsWindow, EquipmentWindow, (content, refaund, animImage))
};

}  // namespace brimhold
