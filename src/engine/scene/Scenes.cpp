/*
 * Loads and unloads scenes by name, at once or through a queue, and searches the trees of all that
 * is loaded. `Load` and `Unload` only append a request; `RunRequests` later takes the whole list
 * and serves it in order. Loading builds a blueprint under a temporary holder, moves the roots
 * into a new scene, wakes them and then raises the event. The searches share one walk over the
 * roots that stops at the first match.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneGraph.h"

namespace engine {
namespace {

struct Request {
    void (*carryOut)(const std::string& name);
    std::string name;
    std::function<void()> onDone;
};
PerRun<std::vector<Request>> requests;

std::string PathOf(std::string_view name) {
    return fmt::format("Scenes/{}.yaml", name);
}

void UnloadNow(const std::string& name) {
    auto& scenes = SceneGraph::LoadedScenes();
    // Loading a name twice makes two entries. This finds the older one, so each unload removes a
    // single scene.
    const auto scene = std::ranges::find(scenes, name, &Scene::name);
    if (scene == scenes.end()) {
        Log::Warning("The scene {} is not loaded", name);
        return;
    }
    // Dying objects can leave new roots behind.
    while (!scene->roots.empty()) Lifecycle::DestroyTrees(std::vector(scene->roots));
    // Roots point at their `Scene`, so it may go only once none are left. The event comes after,
    // when the name is off the list.
    scenes.erase(scene);
    Guarded([&] { Scenes::OnUnloaded.Raise(name); }, typeid(Scenes));
}

template <class Predicate>
Ref<SceneObject> FindFirst(Include include, Predicate matches) {
    Ref<SceneObject> found;
    const auto take = [&](const SceneObject& object) {
        // The visitor sees a const object; going through its transform gives the reference that
        // can be returned.
        if (matches(object)) found = object.transform->object;
        return static_cast<bool>(found);
    };
    // `Search` does not check the object it starts from, so inactive roots have to be left out
    // here.
    for (const Ref<SceneObject>& root : Scenes::Roots(include)) {
        if (root->Search(include, take)) break;
    }
    return found;
}

}  // namespace

bool Scenes::Exists(std::string_view name) {
    return Assets::Exists(PathOf(name));
}

void Scenes::LoadNow(const std::string& name) {
    const Blueprint& blueprint = Blueprint::Load(PathOf(name));
    blueprint.RequireNoComponents("a scene holds only objects, whose names start with a slash");

    SceneObject& holder = blueprint.Build();
    // This is a copy, because placing a root elsewhere changes the holder's own list of children.
    const std::vector<Ref<Transform>> roots = holder.transform->Children();
    // A list never moves its elements, so the address that the roots keep stays good while other
    // scenes come and go.
    Scene& scene = SceneGraph::LoadedScenes().emplace_back(Scene{name, {}});
    for (const Ref<Transform>& root : roots) SceneGraph::Place(*root->object, nullptr, &scene);
    // Burying takes everything below along, so it has to wait until the roots have moved out.
    SceneGraph::Bury(holder);

    // All roots are placed before any is woken, so the first callback can already find the objects
    // of the whole scene.
    Lifecycle::Awaken(roots);
    Guarded([&] { OnLoaded.Raise(name); }, typeid(Scenes));
}

void Scenes::Load(std::string name, std::function<void()> onDone) {
    requests->push_back({&LoadNow, std::move(name), std::move(onDone)});
}

void Scenes::Unload(std::string name, std::function<void()> onDone) {
    requests->push_back({&UnloadNow, std::move(name), std::move(onDone)});
}

void Scenes::RunRequests() {
    // Taking the list out first lets callbacks make new requests without disturbing this loop;
    // those wait for the next call.
    for (const Request& request : std::exchange(*requests, {})) {
        const auto serve = [&] {
            request.carryOut(request.name);
            if (request.onDone) request.onDone();
        };
        Guarded(serve, typeid(Scenes));
    }
}

void Scenes::DestroyEverything() {
    // Objects can leave new roots behind as they die, so the roots are gathered afresh until there
    // are none.
    for (auto roots = SceneGraph::AllRoots(); !roots.empty(); roots = SceneGraph::AllRoots()) {
        Lifecycle::DestroyTrees(roots);
    }
    SceneGraph::FreeBuried();
}

std::vector<std::string> Scenes::LoadedNames() {
    std::vector<std::string> names;
    for (const Scene& scene : SceneGraph::LoadedScenes()) names.push_back(scene.name);
    return names;
}

std::string Scenes::NameOf(Ref<SceneObject> object) {
    const Scene* const scene = SceneGraph::SceneOf(*object);
    return scene ? scene->name : "";
}

void Scenes::KeepAcrossLoads(Ref<SceneObject> object) {
    if (object->IsTemplate()) throw std::logic_error("A template is in no scene: " + object->Path());
    // Only a root records its scene, so the root is what has to move, even when a child was
    // passed.
    SceneGraph::Place(*object->transform->Root()->object, nullptr, &SceneGraph::KeptScene());
}

std::vector<Ref<SceneObject>> Scenes::Roots(Include include) {
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<Transform>& root : SceneGraph::AllRoots()) {
        if (include == Include::Inactive || root->object->IsActive()) roots.push_back(root->object);
    }
    return roots;
}

Ref<SceneObject> Scenes::FindObject(std::string_view path, Include include) {
    const std::string ending = fmt::format("/{}", path);
    return FindFirst(include, [&](const SceneObject& object) {
        // The added slashes make only whole names match: "Shop/Close" finds "Canvas/Shop/Close"
        // but not "Canvas/MyShop/Close". Testing the object's own name first spares building the
        // path of those it rules out.
        return path.ends_with(object.name) && ('/' + object.Path()).ends_with(ending);
    });
}

Ref<SceneObject> Scenes::FindWithTag(std::string_view tag) {
    return FindFirst(Include::ActiveOnly, [tag](const SceneObject& object) { return object.tag == tag; });
}

}  // namespace engine
