/*
 * Ties the item grid and the slot panel together as one window, and runs the merge tutorial on top
 * of them. Grid and panel do not call each other; both react to MergeManager. The tutorial adds
 * its own handlers when it opens and drops them at the next merge.
 */
#include "meta/merge/MergeWindow.h"

#include "meta/merge/MergeEquipmentItemContent.h"
#include "meta/merge/MergeManager.h"
#include "meta/merge/MergePanel.h"
#include "meta/quests/QuestManager.h"
#include "services/AdsManager.h"

namespace brimhold {

ENGINE_REGISTER(MergeWindow)
ENGINE_OPERATIONS(MergeWindow, OpenWindowTutorial)

void MergeWindow::Initialization(WindowType type) {
    EquipmentWindow::Initialization(type);
    MergeManager::OnMergedUpdate.Add(this, &MergeWindow::OnMergeUpdate);
    content->Init();
    mergePanel->Init();
}

void MergeWindow::OpenWindow() {
    content->UpdateItems();
    mergePanel->UpdatePanel();
    Show();
    AdsManager::TryShowInterstitialAd();
}

bool MergeWindow::IsNeedShowTutorial(const QuestData* questData) {
    return questData && questData->QuestId == QuestId && !QuestManager::IsCompleteQuest(QuestId);
}

void MergeWindow::OpenWindowTutorial() {
    if (!IsNeedShowTutorial(QuestManager::GetCurrentQuestData())) return;
    tutorialStatus = true;
    // AddUnique keeps a single handler when the tutorial is opened again before a merge has ended
    // it.
    MergeManager::OnResetMerge.AddUnique(this, &MergeWindow::OnResetMerge);
    MergeManager::OnAddToMerge.AddUnique(this, &MergeWindow::OnAddToMerge);
    mergePanel->MergeButtonPunchReady();
    OnResetMerge();
}

void MergeWindow::CloseWindowTutorial() {
    // OnMergedUpdate stays subscribed, since Initialization adds it just once and a later tutorial
    // needs it to end.
    MergeManager::OnResetMerge.RemoveAll(this);
    MergeManager::OnAddToMerge.RemoveAll(this);
    mergePanel->MergeButtonPunchClose();
    tutorialStatus = false;
}

void MergeWindow::OnMergeUpdate() {
    if (tutorialStatus) CloseWindowTutorial();
}

void MergeWindow::OnResetMerge() {
    const QuestData* quest = QuestManager::GetCurrentQuestData();
    if (!quest || quest->QuestId != QuestId) return;
    content->GlowCurrentItemId(QuestEvents::IdOf(quest->QuestEvents.SecondName));
}

void MergeWindow::OnAddToMerge() {
    mergePanel->MergeButtonPunchReadyCheck();
}

}  // namespace brimhold
