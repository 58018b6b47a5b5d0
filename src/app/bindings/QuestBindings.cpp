/*
 * Turns each kill that `Health` reports for quests into one quest event of count 1, with the
 * killed object passed along.
 */
#include "app/Bindings.h"
#include "battle/units/vitals/Health.h"
#include "meta/quests/QuestManager.h"

namespace brimhold {

void BindQuests() {
    Health::OnQuestKill.Add([](Ref<SceneObject> killed) {
        QuestEvents kill;
        kill.EventName = Health::KillEvent;
        QuestManager::Event(std::move(kill), killed, 1);
    });
}

}  // namespace brimhold
