/*
 * Shows the current quest's icon, texts and progress, and redraws them from QuestManager whenever
 * a quest starts, advances or completes.
 */
#include "meta/quests/QuestPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/quests/QuestManager.h"

namespace brimhold {

ENGINE_REGISTER(QuestPanel)

void QuestPanel::OnStart() {
    QuestManager::OnStartNewQuest.Add(this, &QuestPanel::Refresh);
    QuestManager::OnUpdateQuest.Add(this, &QuestPanel::Refresh);
    QuestManager::OnCompleteQuest.Add(this, &QuestPanel::Refresh);
    // The events report only later changes, so the state at the start has to be fetched here.
    Refresh();
}

void QuestPanel::Refresh() {
    const QuestSaveData* progress = QuestManager::GetCurrentQuestSave();
    view->SetActive(progress && !progress->IsCompleted);
    if (!view->IsActiveSelf()) return;

    const QuestData& quest = *QuestManager::GetCurrentQuestData();
    icon->sprite = quest.Icon;
    nameText->text = quest.Name;
    descriptionText->text = quest.Description;
    // The bar takes the fraction of the goal reached: 3 of 12 gives 0.25.
    bar->SetValue(InverseLerp(0, static_cast<float>(quest.Count), static_cast<float>(progress->Count)));
    countText->text = fmt::format("{}/{}", progress->Count, quest.Count);
}

}  // namespace brimhold
