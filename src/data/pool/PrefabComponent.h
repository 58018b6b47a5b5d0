#pragma once

#include <string>

#include "core/DelayCallManager.h"
#include "core/Prelude.h"

namespace brimhold {

/// The identity of an object that `PrefabsManager` makes from a template. A poolable one goes back to its pool by
/// itself shortly after it is switched off.
class PrefabComponent : public Component {
public:
    /// The pool key, shared by all objects of one template. Left out, it becomes the template's name.
    std::string UniqueId;
    /// Whether it is parked for reuse instead of being destroyed.
    bool CanPool = false;
    /// Whether it stays out of the pool when it is switched off.
    bool NotDisableDestroy = false;
    /// Whether it is removed when the level scene unloads.
    bool DestroyOnLevelChange = false;

    Event<Ref<PrefabComponent>> OnAddToPoolEvent;

    bool InPoolNow() const { return inPoolNow; }
    /// Tells one use of the object from the next; see `PooledRef`.
    unsigned TimesParked() const { return timesParked; }

    /// Like `DestroyOnLevelChange`, but set anew for each life.
    bool AddToPoolOnLevelUnload() const { return addToPoolOnLevelUnload; }
    void SetAddToPoolOnLevelUnload(bool value);

    /// Hands the object to `PrefabsManager::Destroy`.
    void Destroy();
    /// The same, unless it is parked already.
    void AddToPool();

    /// Gives it a newly generated id.
    void SetUniqueId();
    /// Names a template that has no id after itself, and returns the id.
    const std::string& EnsureUniqueId();

private:
    friend class ObjectsPool;
    friend class PrefabsManager;

    void OnDisable() override;
    void OnAddToPool();

    bool inPoolNow = false;
    unsigned timesParked = 0;
    bool addToPoolOnLevelUnload = false;
    DelayCallManager::DelayCallData delayedAddToPool;

    // The manager's notes live here and not in maps of its own, so that they go with an object however it dies.
    bool isManaged = false;
    DelayCallManager::DelayCallData delayedDestroy;

    ENGINE_COMPONENT(PrefabComponent, Component, (UniqueId, CanPool, NotDisableDestroy, DestroyOnLevelChange))
};

}  // namespace brimhold
