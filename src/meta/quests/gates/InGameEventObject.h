#pragma once

#include <memory>

#include "core/DelayCallManager.h"
#include "meta/quests/gates/InGameConditionBase.h"

namespace brimhold {

class PrefabComponent;

/// Keeps its object active, and optionally a template spawned on its spot, for as long as a condition holds.
class InGameEventObject : public Component {
public:
    SceneEvent<> onActivate;
    SceneEvent<> onDeactivate;

    bool Initialized() const { return initialized; }
    bool IsActiveNow() const { return isActiveNow; }

    /// Follows by itself when the level is ready.
    void Initialization();
    void OnConditionStatus(bool isActive, bool fromInitialization);
    void Activate();
    void Deactivate(bool fromInitialization);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void RemoveSpawnedObject();

    std::unique_ptr<InGameConditionBase> QuestCondition;
    Ref<PrefabComponent> prefab;
    /// Seconds of game time. A condition that holds from the start is not kept waiting.
    float activationDelay = 0;

    Ref<PrefabComponent> spawnedObject;
    DelayCallManager::DelayCallData activationDelayData;
    bool initialized = false;
    bool isActiveNow = false;

    ENGINE_COMPONENT(InGameEventObject, Component, (QuestCondition, prefab, onActivate, onDeactivate, activationDelay))
};

}  // namespace brimhold
