/*
 * Makes named objects, holds their components, and hands waking, switching and destruction over to
 * `Lifecycle`. A new object is built and placed through `SceneGraph` before it is woken, so its
 * callbacks find it already in the tree. Requests to destroy are checked here and then passed on,
 * to be carried out later or at once.
 */
#include "engine/scene/SceneObject.h"

#include <unordered_map>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/SceneGraph.h"

namespace engine {

ENGINE_OPERATIONS(SceneObject, SetActive)

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    SceneObject& object = SceneGraph::NewObject(std::move(name), std::make_unique<Transform>());
    SceneGraph::Place(object, parent, SceneGraph::FirstScene());
    Lifecycle::Awaken({object.transform});
    return &object;
}

std::string SceneObject::Path() const {
    const Ref<Transform> parent = transform->Parent();
    return parent ? parent->object->Path() + '/' + name : name;
}

void SceneObject::SetActive(bool value) {
    // The exchange yields the former value, so setting the same value again refreshes nothing.
    if (std::exchange(activeSelf, value) != value) Lifecycle::RefreshActivity(*this);
}

bool SceneObject::IsTemplate() const {
    return SceneGraph::SceneOf(*this) == nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // Facts about classes, so they hold for every run.
    static std::unordered_map<const std::type_info*, Component::CastOffsets> castOffsetsByClass;

    // The list holds pointers, so this reference stays good when later components make the list
    // grow.
    Component& attached = *components.emplace_back(std::move(component));
    // Elements of an `unordered_map` keep their address when it grows, so the stored pointer
    // lasts. The dynamic class picks the entry, not `Component`.
    attached.castOffsets = &castOffsetsByClass[&typeid(attached)];
    attached.object = this;
    attached.transform = transform;
    return attached;
}

void SceneObject::Awaken(Component& component) {
    Lifecycle::Create(component);
    Lifecycle::Refresh(component);
}

void Destroy(Ref<SceneObject> object, float delay) {
    // The transform stands for the whole object here, which is why the overload for components
    // refuses one.
    if (object) Lifecycle::DestroyLater(object->transform, delay);
}

void Destroy(Ref<Component> component, float delay) {
    if (!component) return;
    if (component == component->transform) throw std::logic_error("A transform goes only with its object");
    Lifecycle::DestroyLater(component, delay);
}

void DestroyNow(Ref<SceneObject> object) {
    if (!object) return;
    if (object->IsTemplate()) throw std::logic_error("A template cannot be destroyed: " + object->Path());
    Lifecycle::DestroyTrees({object->transform});
}

}  // namespace engine
