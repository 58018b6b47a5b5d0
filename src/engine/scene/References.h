#pragma once

#include <functional>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/content/Content.h"
#include "engine/scene/Component.h"

namespace engine {

/// Gives meaning to the references in content while objects are being read or copied.
///
///     .  View/Label  ../Shadow    from the object that holds the field
///     /View/Label                 from the root of the file in which it is written
///     @Units/Goblin               a template
///
/// A reference to a component names its object, and gets the first that fits; "View#2" gets the second.
class References {
public:
    /// While it exists, paths are read from `holder`. `rootOfFile` gives the start of those that begin with a slash.
    class ReadScope {
    public:
        using RootFinder = std::function<Ref<Transform>(std::string_view file)>;

        ReadScope(SceneObject& holder, RootFinder rootOfFile);
        ReadScope(const ReadScope&) = delete;
        ReadScope& operator=(const ReadScope&) = delete;
        ~ReadScope();

    private:
        friend class References;

        SceneObject& holder;
        RootFinder rootOfFile;
        const ReadScope* outer;
    };

    /// While it exists, a copied reference to an original becomes one to its twin.
    class CopyScope {
    public:
        CopyScope();
        CopyScope(const CopyScope&) = delete;
        CopyScope& operator=(const CopyScope&) = delete;
        ~CopyScope();

        void Pair(const Tracked& original, Tracked& twin) { twins[original.OwnHandle().Hash()] = &twin; }

    private:
        friend class References;

        std::unordered_map<std::size_t, Tracked*> twins;
        const CopyScope* outer;
    };

    static SceneObject& FindObject(const ContentNode& path);
    static Component& FindComponent(const ContentNode& path, bool (*fits)(Component&), const std::type_info& type);
    /// Null for whatever is not being copied.
    static Tracked* TwinOf(Handle original);
};

template <class T>
struct Content<Ref<T>> {
    static_assert(sizeof(T) > 0, "Include the header of the type that this field refers to");

    static void Read(Ref<T>& reference, const ContentNode& node) {
        if (node.IsEmpty()) {
            reference = nullptr;
        } else if constexpr (std::same_as<T, SceneObject>) {
            reference = &References::FindObject(node);
        } else {
            const auto fits = [](Component& component) { return component.As<T>() != nullptr; };
            reference = References::FindComponent(node, fits, typeid(T)).template As<T>();
        }
    }

    static void Copy(Ref<T>& to, const Ref<T>& from) {
        Tracked* const twin = References::TwinOf(from.TargetHandle());
        if (!twin) {
            to = from;
        } else if constexpr (std::same_as<T, SceneObject>) {
            to = static_cast<T*>(twin);
        } else {
            to = static_cast<Component*>(twin)->As<T>();
        }
    }
};

}  // namespace engine
