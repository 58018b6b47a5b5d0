#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Makes every callback on components, in the order that `Component` promises.
///
/// Any callback may switch, move or destroy anything. So each operation first settles the flags, then walks a list of
/// references and brings each component in line with the flags as they are by then.
class Lifecycle {
public:
    /// Creates and then enables the components of new trees that have been placed in a scene.
    static void Awaken(const std::vector<Ref<Transform>>& roots);
    static void Create(Component& component);

    /// Enables or disables a component whose flags have changed.
    static void Refresh(Component& component);
    /// The same for all below an object that has been switched or re-parented.
    static void RefreshActivity(SceneObject& object);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void NeverCall(Component& component, Component::Phase phase);

    /// A transform stands for its whole object.
    static void DestroyLater(Ref<Component> component, float delay);
    /// Disables all, then tells all, and only then empties the references to any of them.
    static void DestroyTrees(const std::vector<Ref<Transform>>& roots);
    static void RunDestruction();

private:
    struct State;
    using ComponentList = std::vector<Ref<Component>>;

    static State& Current();
    static void SettleActivity(SceneObject& object, ComponentList& affected);
    static void CollectDoomed(SceneObject& object, ComponentList& doomed);
    static void Join(Component& component);
    static void Leave(Component& component, Component::Phase phase);
    static void RunPhase(Component::Phase phase, void (Component::*callback)());
    static void Finish(Component& component);
};

}  // namespace engine
