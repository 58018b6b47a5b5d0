#pragma once

#include "meta/inventory/views/EquipmentWindow.h"

namespace brimhold {

class MergeEquipmentItemContent;
class MergePanel;

/// Where the player picks three items from a grid and merges them.
class MergeWindow : public EquipmentWindow {
public:
    void Initialization(WindowType type) override;
    void OpenWindow() override;

private:
    Ref<MergePanel> mergePanel;
    Ref<MergeEquipmentItemContent> content;

    ENGINE_COMPONENT(MergeWindow, EquipmentWindow, (mergePanel, content))
};

}  // namespace brimhold
