#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Component look-ups for the battle's hot paths, on objects that may be gone.
///
/// What is cached is the engine's table of which component class is which type. Nothing is kept for each object, so a
/// destroyed component is never handed out and there is nothing to purge.
class CacheComponents {
public:
    /// The object's first `T`; empty when it has none or no longer exists.
    template <class T>
    static Ref<T> GetCachedComponent(Ref<SceneObject> object) {
        return object ? object->Get<T>() : nullptr;
    }

    /// Destroys that component at the end of the frame.
    template <class T>
    static void RemoveCachedComponent(Ref<SceneObject> object) {
        Destroy(GetCachedComponent<T>(object).template As<Component>());
    }
};

}  // namespace brimhold
