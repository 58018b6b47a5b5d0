/*
 * Runs the end of a pooled view's life: a hit stops the listed emitters, hides the listed parts
 * and schedules the return to the pool. The return shows the parts again for the next use.
 */
#include "battle/units/views/ParticleOnHitBehaviour.h"

#include "data/pool/PrefabsManager.h"

namespace brimhold {
namespace {

/// By then whoever took the view from the pool has put it in its place.
constexpr float EnableEventDelay = 0.01f;

}  // namespace

ENGINE_REGISTER(ParticleOnHitBehaviour)

void ParticleOnHitBehaviour::OnCreate() {
    if (!prefabComponent) prefabComponent = object->Get<PrefabComponent>();
    if (prefabComponent) prefabComponent->OnAddToPoolEvent.Add(this, [this] { ShowParts(true); });
}

void ParticleOnHitBehaviour::OnEnable() {
    if (onEnable.HasSubscribers()) CallAfter(EnableEventDelay, [this] { onEnable.Raise(); });
}

void ParticleOnHitBehaviour::OnDisable() {
    onDisable.Raise();
    // The object outlives its return to the pool, so a wait still running could otherwise send it
    // back in the middle of its next use.
    delayedDestroy.Cancel();
}

void ParticleOnHitBehaviour::OnHit() {
    for (const Ref<ParticleEmitter>& emitter : particleToStopOnHit) emitter->Stop(stopBehaviour, false);
    ShowParts(false);
    delayedDestroy.Cancel();
    delayedDestroy = DelayCallManager::DelayCall(
        this, [this] { PrefabsManager::Destroy(object); }, destroyTimeAfterHit);
}

void ParticleOnHitBehaviour::ShowParts(bool shown) {
    for (const Ref<SceneObject>& part : gameObjectsToDisableOnHit) {
        if (part) part->SetActive(shown);
    }
}

}  // namespace brimhold
