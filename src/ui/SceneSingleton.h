#pragma once

#include "core/Prelude.h"
#include "engine/scene/Scenes.h"

namespace brimhold {

/// Finds the one `T` of the loaded scenes at its first use, and again only when that one is gone.
template <class T>
class SceneSingleton {
public:
    /// Empty while no scene holds one.
    Ref<T> Get() {
        if (!*found) *found = Scenes::Find<T>();
        return *found;
    }

private:
    PerRun<Ref<T>> found;
};

}  // namespace brimhold
