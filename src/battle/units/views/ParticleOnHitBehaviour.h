#pragma once

#include <vector>

#include "core/DelayCallManager.h"
#include "core/Prelude.h"
#include "engine/render/ParticleEmitter.h"

namespace brimhold {

class PrefabComponent;

/// Lets the view of a projectile or a zone die down after the hit, and only then returns it to its pool.
class ParticleOnHitBehaviour : public Component {
public:
    /// A second call starts the wait over.
    void OnHit();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowParts(bool shown);

    /// Each of these alone, without the emitters below it.
    std::vector<Ref<ParticleEmitter>> particleToStopOnHit;
    ParticleStop stopBehaviour = ParticleStop::Clear;
    std::vector<Ref<SceneObject>> gameObjectsToDisableOnHit;
    float destroyTimeAfterHit = 0;
    /// Its own object's unless linked.
    Ref<PrefabComponent> prefabComponent;
    SceneEvent<> onEnable;
    SceneEvent<> onDisable;

    DelayCallManager::DelayCallData delayedDestroy;

    ENGINE_COMPONENT(ParticleOnHitBehaviour, Component,
                     (particleToStopOnHit, stopBehaviour, gameObjectsToDisableOnHit, destroyTimeAfterHit,
                      prefabComponent, onEnable, onDisable))
};

}  // namespace brimhold
