/*
 * Shows the picks of MergeManager in slots and keeps the two merge buttons in step with what can
 * be merged. A pick goes into the next free slot, and a finished merge empties them all. The
 * buttons are worked out afresh from MergeManager on each change, so the panel keeps no merge
 * state of its own. The button's pulse is separate: it is built once, then resumed or paused by
 * its check.
 */
#include "meta/merge/MergePanel.h"

#include "engine/tween/Tweens.h"
#include "meta/merge/MergeManager.h"
#include "meta/merge/MergeSlotItem.h"
#include "ui/widgets/ButtonActive.h"

namespace brimhold {
namespace {

constexpr float PulseDip = -0.2f;
constexpr float PulseSeconds = 0.2f;
constexpr int PulseVibrato = 1;
constexpr float PulseRestSeconds = 1;

}  // namespace

ENGINE_REGISTER(MergePanel)

void MergePanel::Init() {
    slotItems = object->GetAllInChildren<MergeSlotItem>();
    mergeButtonActive->GetButton()->onClick.Add(&MergeManager::MergeOneItem);
    mergeAllButtonActive->GetButton()->onClick.Add(&MergeManager::MergeAll);
    MergeManager::OnAddToMerge.Add(this, &MergePanel::OnAddToMerge);
    MergeManager::OnRemoveFromMerge.Add(this, &MergePanel::UpdateButtonActive);
    MergeManager::OnMergedUpdate.Add(this, &MergePanel::UpdatePanel);
}

void MergePanel::UpdatePanel() {
    ResetSlotItems();
    UpdateButtonActive();
}

void MergePanel::ResetSlotItems() {
    for (const Ref<MergeSlotItem>& slot : slotItems) slot->ResetItem();
}

void MergePanel::UpdateButtonActive() {
    mergeButtonActive->ActiveButton(MergeManager::CanMerge());
    mergeAllButtonActive->ActiveButton(MergeManager::CanMergeAll());
}

void MergePanel::OnAddToMerge(int uniqueId) {
    if (const Ref<MergeSlotItem> slot = GetNextFreeSlot()) slot->UpdateItem(OwnedItem::Find(uniqueId).value());
    UpdateButtonActive();
}

Ref<MergeSlotItem> MergePanel::GetNextFreeSlot() const {
    // The first free slot is taken, so a gap left by a returned pick is filled before any later
    // slot.
    const auto slot = std::ranges::find_if(slotItems, &MergeSlotItem::IsFree);
    return slot == slotItems.end() ? nullptr : *slot;
}

void MergePanel::MergeButtonPunchReady() {
    pulse.Kill();
    const Vec3 dip = PulseDip * transform->LocalScale();
    // The sequence starts paused and waits for MergeButtonPunchReadyCheck, which also runs at the
    // end of each loop and so stops the pulse once no merge is possible.
    pulse = Tweens::Sequence(this)
                .Then(Tweens::PunchScale(mergeButtonActive->transform, dip, PulseSeconds, PulseVibrato))
                .ThenWait(PulseRestSeconds)
                .Forever()
                .RealTime()
                .OnLoop(this, &MergePanel::MergeButtonPunchReadyCheck)
                .Pause();
}

void MergePanel::MergeButtonPunchReadyCheck() {
    // A punch cut short would leave the button at an odd size, so the scale is set back to 1.
    Tweens::Kill(mergeButtonActive->transform);
    mergeButtonActive->transform->SetLocalScale(Vec3(1));
    MergeManager::CanMerge() ? pulse.Resume() : pulse.Pause();
}

void MergePanel::MergeButtonPunchClose() {
    pulse.Kill();
    mergeButtonActive->transform->SetLocalScale(Vec3(1));
}

}  // namespace brimhold
