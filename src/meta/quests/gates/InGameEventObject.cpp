/*
 * Switches its object and an optional spawned prefab on and off as a condition changes.
 * Initialization puts everything in the off state, starts tracking and applies the first status;
 * later reports go through OnConditionStatus, which may delay activation.
 */
#include "meta/quests/gates/InGameEventObject.h"

#include "core/WorldManager.h"
#include "data/pool/PrefabsManager.h"

namespace brimhold {

ENGINE_REGISTER(InGameEventObject)

void InGameEventObject::OnCreate() {
    WorldManager::OnAfterAllInitialization.Add(this, &InGameEventObject::Initialization);
}

void InGameEventObject::OnDestroy() {
    if (QuestCondition) QuestCondition->OnDestroy();
    RemoveSpawnedObject();
}

void InGameEventObject::Initialization() {
    // The method is public and also subscribed to an event, so only the first call gets through.
    if (std::exchange(initialized, true)) return;
    WorldManager::OnAfterAllInitialization.Remove(this, &InGameEventObject::Initialization);
    if (!QuestCondition) return Log::Error("QuestCondition is null");

    // Needed because isActiveNow starts as false: a first status of false counts as no change and
    // would leave the object visible.
    Deactivate(true);
    QuestCondition->StartTrack([this](bool isActive) { OnConditionStatus(isActive, false); });
    OnConditionStatus(QuestCondition->ConditionIsTrue(), true);
}

void InGameEventObject::OnConditionStatus(bool isActive, bool fromInitialization) {
    if (std::exchange(isActiveNow, isActive) == isActive) return;
    // A condition that fails during the wait calls off the activation: with a delay of 5, true at
    // 0 and false at 3 never activates.
    activationDelayData.Cancel();
    if (!isActive) return Deactivate(false);
    if (fromInitialization || activationDelay == 0) return Activate();
    activationDelayData = DelayCallManager::DelayCall(this, &InGameEventObject::Activate, activationDelay);
}

void InGameEventObject::Activate() {
    object->SetActive(true);
    if (prefab) {
        spawnedObject = PrefabsManager::Instantiate(prefab);
        spawnedObject->transform->SetPosition(transform->Position());
    }
    onActivate.Raise();
}

void InGameEventObject::Deactivate(bool fromInitialization) {
    object->SetActive(false);
    RemoveSpawnedObject();
    if (!fromInitialization) onDeactivate.Raise();
}

void InGameEventObject::RemoveSpawnedObject() {
    // Once pooled it may serve someone else, so it must be forgotten.
    PrefabsManager::Destroy(std::exchange(spawnedObject, {}));
}

}  // namespace brimhold
