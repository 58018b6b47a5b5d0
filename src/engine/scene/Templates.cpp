/*
 * Finds templates by name and copies object trees into scenes. `Named` answers from a map kept for
 * the run, or builds the tree through `Blueprint` and lists it on the way. `Instantiate` has the
 * tree copied outside every scene, then places it, poses it and wakes it last, so that callbacks
 * meet a finished copy.
 */
#include "engine/scene/Templates.h"

#include <map>

#include <fmt/format.h>

#include "engine/base/PerRun.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneGraph.h"

namespace engine {
namespace {

PerRun<std::map<std::string, Ref<SceneObject>, std::less<>>> templates;

/// Makes all twins first and copies their fields afterwards, so that every inner reference finds its twin.
class TreeCopier {
public:
    SceneObject& Copy(const SceneObject& original) {
        try {
            MakeTwin(original, nullptr);
        } catch (...) {
            // Everything made so far hangs below the root and is buried with it. The root is still
            // null when the very first object fails.
            if (root) SceneGraph::Bury(*root);
            throw;
        }
        for (const auto& [type, twin, source] : twins) {
            // Casting to a void pointer gives the start of the complete object, whichever base
            // class the pointer was declared with.
            type->copy(dynamic_cast<void*>(twin), dynamic_cast<const void*>(source));
        }
        return *root;
    }

private:
    struct Twin {
        const TypeInfo* type;
        Component* twin;
        const Component* source;
    };

    void MakeTwin(const SceneObject& original, Ref<Transform> parent) {
        SceneObject& object = SceneGraph::NewObject(original.name, MakeTwinOf(*original.transform));
        // Without a scene the copy counts as a template until `Instantiate` places it.
        SceneGraph::Place(object, parent, nullptr);
        // Only the outermost call has no parent, so this is set once per copy.
        if (!parent) root = &object;
        scope.Pair(original, object);
        object.tag = original.tag;
        object.layer = original.layer;
        object.SetActive(original.IsActiveSelf());

        // The transform comes first in the list and went into `NewObject` already, so the rest
        // begin at 1.
        for (const auto& component : std::span(original.Components()).subspan(1)) {
            SceneGraph::Attach(object, MakeTwinOf(*component));
        }
        for (const Ref<Transform>& child : original.transform->Children()) MakeTwin(*child->object, object.transform);
    }

    template <class Base>
    std::unique_ptr<Base> MakeTwinOf(const Base& original) {
        // This is the dynamic class, so an object with a class derived from `Transform` gets a
        // twin of that same class.
        const TypeInfo& type = TypeRegistry::Of(typeid(original));
        std::unique_ptr<Base> twin = Content<std::unique_ptr<Base>>::Create(type);
        scope.Pair(original, *twin);
        // The plain pointer outlasts the return, since only the ownership moves on to the object.
        twins.push_back({&type, twin.get(), &original});
        return twin;
    }

    References::CopyScope scope;
    std::vector<Twin> twins;
    SceneObject* root = nullptr;
};

}  // namespace

Ref<SceneObject> Templates::Named(std::string_view name) {
    // An entry whose object is gone counts as unknown: the template is built again and its entry
    // overwritten.
    if (const auto known = templates->find(name); known != templates->end() && known->second) return known->second;
    // Listed before its fields are read, because templates may refer to each other in a ring.
    const auto list = [name](SceneObject& root) { (*templates)[std::string(name)] = &root; };
    return &Blueprint::Load(fmt::format("{}/{}.yaml", Folder, name)).Build(list);
}

std::string Templates::NameOf(Ref<SceneObject> object) {
    for (const auto& [name, root] : *templates) {
        if (root == object) return name;
    }
    return object->Path();
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent, std::optional<Placement> placement) {
    if (parent && parent->object->IsTemplate()) throw std::logic_error("Nothing can be made inside a template");

    const Ref<SceneObject> copy = &TreeCopier().Copy(*original);
    SceneGraph::Place(*copy, parent, SceneGraph::FirstScene());
    if (placement) {
        // This must follow the placing, because a world pose is stored as a local one relative to
        // the parent.
        copy->transform->SetPosition(placement->position);
        copy->transform->SetRotation(placement->rotation);
    }
    Lifecycle::Awaken({copy->transform});
    return copy;
}

}  // namespace engine
