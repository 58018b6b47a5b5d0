/*
 * Owns the objects of a run in one flat list, while their transforms form the trees. Removal takes
 * two steps: Bury expires an object or component and moves it to a buried list, and FreeBuried
 * later releases the memory. Until then, code that still runs inside something destroyed has valid
 * memory under it.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/base/Lists.h"
#include "engine/base/PerRun.h"

namespace engine {
namespace {

struct State {
    std::list<Scene> loaded;
    Scene kept;
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<std::unique_ptr<SceneObject>> buriedObjects;
    std::vector<std::unique_ptr<Component>> buriedComponents;
};
PerRun<State> state;

}  // namespace

SceneObject& SceneGraph::NewObject(std::string name, std::unique_ptr<Transform> transform) {
    SceneObject& object = *state->objects.emplace_back(new SceneObject);
    // Must stay equal to the object's position in the list, because Bury uses it to find the slot
    // without a search.
    object.placeInGraph = state->objects.size() - 1;
    object.name = std::move(name);
    // Taken before the move below, which empties the pointer.
    object.transform = transform.get();
    object.Attach(std::move(transform));
    return object;
}

Component& SceneGraph::Attach(SceneObject& object, std::unique_ptr<Component> component) {
    return object.Attach(std::move(component));
}

void SceneGraph::Place(SceneObject& object, Ref<Transform> parent, Scene* scene) {
    object.transform->Link(parent.Get(), scene);
}

Scene* SceneGraph::SceneOf(const SceneObject& object) {
    return object.transform->Root()->scene;
}

std::list<Scene>& SceneGraph::LoadedScenes() {
    return state->loaded;
}

Scene& SceneGraph::KeptScene() {
    return state->kept;
}

Scene* SceneGraph::FirstScene() {
    // Falls back to the kept scene, so the result is never null.
    return state->loaded.empty() ? &state->kept : &state->loaded.front();
}

std::vector<Ref<Transform>> SceneGraph::AllRoots() {
    // The caller gets a list of its own and can move or destroy roots while walking it.
    std::vector<Ref<Transform>> roots;
    for (const Scene& scene : state->loaded) roots.insert(roots.end(), scene.roots.begin(), scene.roots.end());
    roots.insert(roots.end(), state->kept.roots.begin(), state->kept.roots.end());
    return roots;
}

void SceneGraph::Bury(SceneObject& object) {
    // Children are buried first, from the last to the first. Each of those calls unlinks its
    // transform from this one, which is what ends the loop.
    Transform& transform = *object.transform;
    while (!transform.children.empty()) Bury(*transform.children.back()->object);
    transform.Link(nullptr, nullptr);
    // The components stay in the object, which takes them along into the buried list.
    for (const auto& component : object.components) component->Expire();
    object.Expire();

    auto& objects = state->objects;
    // The last object fills the gap. With five objects and this one at 1, the object at 4 gets
    // index 1 and moves there, and this one is taken off the end. If it is already last, nothing
    // changes places.
    objects.back()->placeInGraph = object.placeInGraph;
    std::swap(objects[object.placeInGraph], objects.back());
    state->buriedObjects.push_back(std::move(objects.back()));
    objects.pop_back();
}

void SceneGraph::Bury(Component& component) {
    auto& components = component.object->components;
    const auto owner = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    component.Expire();
    // Ownership moves out first, so the erase removes only an empty pointer and frees nothing.
    state->buriedComponents.push_back(std::move(*owner));
    components.erase(owner);
}

void SceneGraph::FreeBuried() {
    // The list is already empty when the old contents are destroyed, so whatever a destructor
    // buries goes into a fresh list.
    std::exchange(state->buriedComponents, {});
    std::exchange(state->buriedObjects, {});
}

int SceneGraph::ObjectCount() {
    return CountOf(state->objects);
}

}  // namespace engine
