/*
 * Carries a pooled object from one use to the next. Switching it off schedules `Destroy`, which
 * passes it to `PrefabsManager`. When `ObjectsPool` parks it, `OnAddToPool` ends the current use
 * by counting it, stopping what is still running and telling the subscribers.
 */
#include "data/pool/PrefabComponent.h"

#include "core/LevelUnload.h"
#include "data/objects/GeneratedId.h"
#include "data/pool/PrefabsManager.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"

namespace brimhold {
namespace {

constexpr float ReturnDelay = 0.1f;

}  // namespace

ENGINE_REGISTER(PrefabComponent)
ENGINE_OPERATIONS(PrefabComponent, Destroy)

void PrefabComponent::SetAddToPoolOnLevelUnload(bool value) {
    // Unsubscribes by the old value and subscribes by the new one, so setting true twice leaves a
    // single subscription.
    if (addToPoolOnLevelUnload) LevelUnload::OnBeforeUnloadScene.Remove(this, &PrefabComponent::AddToPool);
    addToPoolOnLevelUnload = value;
    if (addToPoolOnLevelUnload) LevelUnload::OnBeforeUnloadScene.Add(this, &PrefabComponent::AddToPool);
}

void PrefabComponent::Destroy() {
    PrefabsManager::Destroy(object);
}

void PrefabComponent::AddToPool() {
    if (!inPoolNow) Destroy();
}

void PrefabComponent::SetUniqueId() {
    UniqueId = GeneratedId();
}

const std::string& PrefabComponent::EnsureUniqueId() {
    // An id that is already there is kept, since it is the key under which the pool files the
    // object.
    if (UniqueId.empty()) UniqueId = Templates::NameOf(object);
    return UniqueId;
}

void PrefabComponent::OnDisable() {
    if (!CanPool || inPoolNow || NotDisableDestroy || object->IsBeingDestroyed()) return;
    // Keeps one return pending at most: switched off at 0 s and again at 0.05 s, the object goes
    // back at about 0.15 s.
    delayedAddToPool.Cancel();
    delayedAddToPool = DelayCallManager::DelayCall(this, &PrefabComponent::Destroy, ReturnDelay);
}

void PrefabComponent::OnAddToPool() {
    // Counted before the event is raised, so subscribers already find each `PooledRef` to the
    // ended use empty.
    ++timesParked;
    // Left pending, it would remove the object's next life.
    delayedAddToPool.Cancel();
    Tweens::Kill(transform);
    OnAddToPoolEvent.Raise(this);
}

}  // namespace brimhold
