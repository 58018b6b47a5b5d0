/*
 * Writes the current quest's progress to an overlay on every update, so "7:3/10" means that quest
 * 7 stands at 3 of 10.
 */
#include "meta/quests/QuestTest.h"

#include "engine/ui/Text.h"
#include "meta/quests/QuestManager.h"

namespace brimhold {

ENGINE_REGISTER(QuestTest)

void QuestTest::OnUpdate() {
    const QuestData* quest = QuestManager::GetCurrentQuestData();
    overlay->SetEnabled(quest != nullptr);
    if (!quest) return;
    overlay->text = fmt::format("{}:{}/{}", quest->QuestId, QuestManager::GetCurrentQuestSave()->Count, quest->Count);
}

}  // namespace brimhold
