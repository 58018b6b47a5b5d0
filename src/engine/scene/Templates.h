#pragma once

#include <concepts>
#include <optional>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace engine {

/// The object trees under assets/Templates. Each is built once, stays outside every scene, and is only read and copied.
class Templates {
public:
    static constexpr std::string_view Folder = "Templates";

    /// The template with a name such as "Units/Goblin". Throws a `ContentError` when it is missing or broken.
    static Ref<SceneObject> Named(std::string_view name);
    /// The name of a template; for any other object, its path.
    static std::string NameOf(Ref<SceneObject> object);
};

/// Where a copy stands in the world from its first callback on.
struct Placement {
    Vec3 position;
    Quat rotation;
};

/// Copies a template, or any other object, with all that is below it: under `parent`, or else into the first scene.
///
/// The copy has the original's local pose unless it is given a placement. Only described fields are copied, and those
/// that refer into the original refer into the copy. Its components are created and enabled before the call returns.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent = {},
                             std::optional<Placement> placement = {});

/// Copies the component's whole object and returns the copy's first `T`.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = {}, std::optional<Placement> placement = {}) {
    const Ref<SceneObject> copy = Instantiate(original->object, parent, placement);
    return copy ? copy->template Get<T>() : nullptr;
}

}  // namespace engine
