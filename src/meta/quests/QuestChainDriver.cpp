#include "meta/quests/QuestChainDriver.h"

#include "core/DelayCallManager.h"
#include "core/WorldManager.h"
#include "meta/quests/QuestManager.h"

namespace brimhold {
namespace {

constexpr float FirstCheckDelay = 2;

void MovePastCompletedQuest() {
    const QuestSaveData* progress = QuestManager::GetCurrentQuestSave();
    if (!progress || !progress->IsCompleted || !QuestManager::IsNextQuestExists()) return;
    QuestManager::MoveToNextQuest();
    // The next quest may be met already, and its completion then leads back here.
    QuestManager::CheckQuestComplete();
}

}  // namespace

ENGINE_REGISTER(QuestChainDriver)

void QuestChainDriver::OnStart() {
    WorldManager::OnInitialization.Add(this, &QuestChainDriver::Initialization);
}

void QuestChainDriver::Initialization() {
    WorldManager::OnInitialization.Remove(this, &QuestChainDriver::Initialization);
    QuestManager::OnCompleteQuest.Add(this, [this](const QuestData& quest, int) { OnCompleteQuest(quest); });
    // A quest can complete while nothing listens, and would then stay current for ever.
    MovePastCompletedQuest();
    DelayCallManager::DelayCall(&QuestManager::CheckQuestComplete, FirstCheckDelay);
}

void QuestChainDriver::OnCompleteQuest(const QuestData& quest) {
    Log::Info("QuestComplete:{}", quest.QuestId);
    Log::Info("NewQuest:{}", QuestManager::GetCurrentQuestId());
    MovePastCompletedQuest();
}

}  // namespace brimhold
