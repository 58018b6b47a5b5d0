#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Loads the files under assets/Scenes side by side, unloads them, and searches all that is loaded.
class Scenes {
public:
    static inline StaticEvent<const std::string&> OnLoaded;
    static inline StaticEvent<const std::string&> OnUnloaded;

    static bool Exists(std::string_view name);

    /// Loads before returning. Throws a `ContentError`, and leaves nothing behind, when the scene is missing or broken.
    static void LoadNow(const std::string& name);
    // These two take effect at the start of the next frame, in the order asked. `onDone` follows the event above.
    // A load that fails is a fault, and its `onDone` is not called.
    static void Load(std::string name, std::function<void()> onDone = {});
    static void Unload(std::string name, std::function<void()> onDone = {});

    /// In the order of loading.
    static std::vector<std::string> LoadedNames();
    /// Empty for an object that is kept across loads.
    static std::string NameOf(Ref<SceneObject> object);
    /// Takes the object's whole tree out of its scene, so that no unload destroys it.
    static void KeepAcrossLoads(Ref<SceneObject> object);

    /// The objects without a parent: scene by scene, then the kept ones.
    static std::vector<Ref<SceneObject>> Roots(Include include = Include::ActiveOnly);
    /// By its name, or by the end of its path.
    static Ref<SceneObject> FindObject(std::string_view path, Include include = Include::ActiveOnly);
    static Ref<SceneObject> FindWithTag(std::string_view tag);

    template <class T>
    static Ref<T> Find(Include include = Include::ActiveOnly) {
        for (const Ref<SceneObject>& root : Roots(include)) {
            if (const Ref<T> found = root->GetInChildren<T>(include)) return found;
        }
        return {};
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Include include = Include::ActiveOnly) {
        std::vector<Ref<T>> all;
        for (const Ref<SceneObject>& root : Roots(include)) {
            const std::vector<Ref<T>> found = root->GetAllInChildren<T>(include);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

private:
    friend class Engine;

    static void RunRequests();
    static void DestroyEverything();
};

}  // namespace engine
