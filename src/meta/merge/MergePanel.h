#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace brimhold {

class ButtonActive;
class MergeSlotItem;

/// The slots that hold the picked items, and the two merge buttons.
class MergePanel : public Component {
public:
    void Init();
    void UpdatePanel();

    // The tutorial's pulse of the merge button: it is readied, runs whenever a check finds a merge possible, and ends.
    void MergeButtonPunchReady();
    void MergeButtonPunchReadyCheck();
    void MergeButtonPunchClose();

private:
    void ResetSlotItems();
    void UpdateButtonActive();
    void OnAddToMerge(int uniqueId);
    Ref<MergeSlotItem> GetNextFreeSlot() const;

    Ref<ButtonActive> mergeButtonActive;
    Ref<ButtonActive> mergeAllButtonActive;

    std::vector<Ref<MergeSlotItem>> slotItems;
    Tween pulse;

    ENGINE_COMPONENT(MergePanel, Component, (mergeButtonActive, mergeAllButtonActive))
};

}  // namespace brimhold
