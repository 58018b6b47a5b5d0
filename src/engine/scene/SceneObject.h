#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/References.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Which objects a search looks at.
enum class Include { ActiveOnly, Inactive };

/// A named node of a scene that carries components. Look-ups take a class, a base class or an interface.
class SceneObject final : public Tracked {
public:
    /// An empty, active object: under `parent`, or else in the first scene.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});

    std::string name;
    std::string tag;
    Layer layer;
    /// Set by the engine.
    Ref<Transform> transform;

    /// The names from its root down, such as "Canvas/Shop/Close".
    std::string Path() const;

    /// Whether it and all of its ancestors are switched on.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);

    /// Part of a template: never created or active, and only there to be read and copied.
    bool IsTemplate() const;
    bool IsBeingDestroyed() const { return dying; }

    /// Adds a component, lets `setUp` fill it in, and then creates it.
    template <class T, class SetUp>
    Ref<T> Add(SetUp&& setUp) {
        const Ref<T> component = static_cast<T*>(&Attach(std::make_unique<T>()));
        setUp(*component);
        Awaken(*component);
        return component;
    }
    template <class T>
    Ref<T> Add() {
        return Add<T>([](T&) {});
    }

    /// In authored order, the transform first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = component->As<T>()) return match;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// On this object, or else on the nearest ancestor that has one, active or not.
    template <class T>
    Ref<T> GetInParents() const {
        if (const Ref<T> own = Get<T>()) return own;
        const Ref<Transform> parent = transform->Parent();
        return parent ? parent->object->GetInParents<T>() : nullptr;
    }

    /// On this object or below it, depth first. `ActiveOnly` passes over the children that are switched off.
    template <class T>
    Ref<T> GetInChildren(Include include = Include::ActiveOnly) const {
        Ref<T> found;
        Search(include, [&](const SceneObject& object) { return static_cast<bool>(found = object.Get<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Include include = Include::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Search(include, [&](const SceneObject& object) {
            object.Collect(found);
            return false;
        });
        return found;
    }

    /// Visits this object and those below it, depth first, until `visit` returns true. It must not change the tree.
    template <class Visit>
    bool Search(Include include, const Visit& visit) const {
        if (visit(*this)) return true;
        for (const Ref<Transform>& child : transform->Children()) {
            const SceneObject& below = *child->object;
            if ((below.activeSelf || include == Include::Inactive) && below.Search(include, visit)) return true;
        }
        return false;
    }

private:
    friend class Lifecycle;
    friend class SceneGraph;

    SceneObject() = default;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = component->As<T>()) found.emplace_back(match);
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    static void Awaken(Component& component);

    std::vector<std::unique_ptr<Component>> components;
    std::size_t placeInGraph = 0;
    bool activeSelf = true;
    bool active = false;
    bool dying = false;
};

/// Destroys an object and everything below it at the end of the frame, or once `delay` seconds of game time have
/// passed. An empty reference is ignored.
void Destroy(Ref<SceneObject> object, float delay = 0);
/// The same for a single component.
void Destroy(Ref<Component> component, float delay = 0);
/// Destroys the object before returning.
void DestroyNow(Ref<SceneObject> object);

}  // namespace engine
