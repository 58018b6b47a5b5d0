#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

struct Scene {
    std::string name;
    std::vector<Ref<Transform>> roots;
};

/// Owns every object and knows which scene each is in. It calls no game code; that is `Lifecycle`'s part.
class SceneGraph {
public:
    /// An object that is in no scene yet, as a template's objects stay for good.
    static SceneObject& NewObject(std::string name, std::unique_ptr<Transform> transform);
    static Component& Attach(SceneObject& object, std::unique_ptr<Component> component);
    /// Puts an object under `parent`, or else among the roots of `scene`, with its local pose unchanged.
    static void Place(SceneObject& object, Ref<Transform> parent, Scene* scene);

    /// Null for a template.
    static Scene* SceneOf(const SceneObject& object);
    /// In the order of loading.
    static std::list<Scene>& LoadedScenes();
    /// Holds the objects that are kept across loads.
    static Scene& KeptScene();
    /// The kept scene while none is loaded.
    static Scene* FirstScene();
    /// Those of the loaded scenes in order, then the kept ones.
    static std::vector<Ref<Transform>> AllRoots();

    /// Empties the references to an object and all below it, or to one component. The memory stays until `FreeBuried`.
    static void Bury(SceneObject& object);
    static void Bury(Component& component);
    static void FreeBuried();

    static int ObjectCount();
};

}  // namespace engine
