#pragma once

#include "data/pool/PrefabComponent.h"

namespace brimhold {

/// A reference to one use of a pooled object. It reads as empty from the moment the object is parked, and stays so
/// when somebody else takes the object out again.
template <class T>
class PooledRef {
public:
    PooledRef() = default;
    PooledRef(Ref<T> component)
        : target(component),
          prefab(component ? component->object->template Get<PrefabComponent>() : nullptr),
          timesParked(prefab ? prefab->TimesParked() : 0) {}

    Ref<T> Get() const { return *this ? target : nullptr; }
    /// Whether it was given an object, be that use over or not.
    bool IsSet() const { return target.TargetHandle().IsSet(); }

    explicit operator bool() const { return target && (!prefab || prefab->TimesParked() == timesParked); }
    T* operator->() const { return &*Get(); }

private:
    Ref<T> target;
    Ref<PrefabComponent> prefab;
    unsigned timesParked = 0;
};

}  // namespace brimhold
