#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/Prelude.h"

namespace brimhold {

/// Nothing, one scene object or a list of them.
using RegistryObject = std::variant<std::monostate, Ref<SceneObject>, std::vector<Ref<SceneObject>>>;

/// Scene objects by text id, so that design data can point into a scene.
class ObjectRegistry {
public:
    /// Replaces, with an error in the log, whatever had that id.
    static void AddObject(const std::string& id, RegistryObject object);
    static void RemoveObject(const std::string& id);

    /// A destroyed object reads as nothing, and is left out of a list.
    static RegistryObject GetObject(const std::string& id);
    /// None unless what is registered is a `T`.
    template <class T>
    static std::optional<T> GetObject(const std::string& id) {
        const RegistryObject object = GetObject(id);
        const T* typed = std::get_if<T>(&object);
        return typed ? std::optional(*typed) : std::nullopt;
    }
};

}  // namespace brimhold
