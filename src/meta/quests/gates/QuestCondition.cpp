/*
 * Tests where the quest chain stands relative to given quest ids, and reports again whenever a
 * quest starts or completes.
 */
#include "meta/quests/gates/QuestCondition.h"

#include "meta/quests/QuestManager.h"

namespace brimhold {

ENGINE_REGISTER(QuestCondition)

bool QuestCondition::ConditionIsTrue() const {
    const QuestData* current = QuestManager::GetCurrentQuestData();
    // Without a current quest or a quest id the condition holds, whatever its type.
    if (!current || questId == 0) return true;

    const bool isReached = current->QuestId == questId || QuestManager::IsCompleteQuest(questId);
    switch (conditionType) {
        case ConditionTimeType::Before: return !isReached;
        case ConditionTimeType::During: return current->QuestId == questId || Contains(questIds, current->QuestId);
        case ConditionTimeType::After: return QuestManager::IsCompleteQuest(questId);
        // Both ends are included: from 3 to 5 holds once quest 3 is current and until quest 5 is
        // completed.
        case ConditionTimeType::FromTo: return isReached && !QuestManager::IsCompleteQuest(toQuestId);
    }
    return true;
}

void QuestCondition::StartTrack(std::function<void(bool)> onConditionStatus) {
    // The callback is stored first, since Report calls it as soon as an event arrives.
    InGameConditionBase::StartTrack(std::move(onConditionStatus));
    QuestManager::OnStartNewQuest.Add(this, &QuestCondition::Report);
    QuestManager::OnCompleteQuest.Add(this, &QuestCondition::Report);
}

void QuestCondition::OnDestroy() {
    QuestManager::OnStartNewQuest.RemoveAll(this);
    QuestManager::OnCompleteQuest.RemoveAll(this);
}

}  // namespace brimhold
