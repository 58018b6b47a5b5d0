/*
 * Polls for the player's hero near this place while its quest is current, or at all times with
 * `alwaysActive`, and reports each sighting to the quests. Quest events and the start lead to
 * CheckStatus, which sets `isActive`; a change there, or the component being enabled, restarts the
 * polling routine. The report repeats every period while the hero stays within reach.
 */
#include "meta/quests/gates/QuestZoneTarget.h"

#include "battle/units/vitals/Health.h"
#include "engine/scene/Scenes.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestTarget.h"

namespace brimhold {
namespace {

constexpr float CheckPeriod = 0.7f;

}  // namespace

ENGINE_REGISTER(QuestZoneTarget)
ENGINE_OPERATIONS(QuestZoneTarget, Complete)

void QuestZoneTarget::OnCreate() {
    const Ref<QuestTarget> questTarget = object->Get<QuestTarget>();
    questId = questTarget ? QuestEvents::IdOf(questTarget->SecondName) : 0;
    if (questId == 0) Log::Error("{} names no quest", object->Path());
}

void QuestZoneTarget::OnStart() {
    QuestManager::OnCompleteQuest.Add(this, &QuestZoneTarget::CheckStatus);
    QuestManager::OnStartNewQuest.Add(this, &QuestZoneTarget::CheckStatus);
    CheckStatus();
}

void QuestZoneTarget::CheckStatus() {
    const QuestData* current = QuestManager::GetCurrentQuestData();
    const bool shouldBeActive = alwaysActive || (current && current->QuestId == questId);
    // Restarts only on a change, so an unrelated quest event does not reset the wait that is
    // running.
    if (std::exchange(isActive, shouldBeActive) != shouldBeActive) RestartWatch();
}

void QuestZoneTarget::Complete() {
    QuestEvents event;
    event.EventName = EVENT_NAME;
    QuestManager::Event(std::move(event), object, 1);
}

void QuestZoneTarget::RestartWatch() {
    // Stopping first leaves at most one routine however often this runs.
    StopRoutines();
    if (isActive) StartRoutine(CheckDistance());
}

Routine QuestZoneTarget::CheckDistance() {
    while (true) {
        co_await Seconds(CheckPeriod);
        if (IsHeroNear()) Complete();
    }
}

bool QuestZoneTarget::IsHeroNear() const {
    return std::ranges::any_of(Scenes::FindAll<Health>(), [&](Ref<Health> unit) {
        return unit->IsPlayer && Distance(unit->transform->Position(), transform->Position()) <= completeDistance;
    });
}

}  // namespace brimhold
