#pragma once

#include <string>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// The description of an object and its children, with every template and override folded in.
/// docs/content-files.md gives the format.
class Blueprint {
public:
    /// The blueprint of the scene or template file at `path`, made once in a run.
    static const Blueprint& Load(const std::string& path);

    /// Makes the objects, in no scene and with their components not created. `onMade` is given the root before any
    /// field is read, so that fields can refer back to it. After an error no object is left.
    SceneObject& Build(const std::function<void(SceneObject&)>& onMade = {}) const;

    void RequireNoComponents(std::string_view problem) const;

private:
    class Builder;

    void Apply(const ContentNode& description);
    void ApplyToComponent(const ContentNode& entry);
    void ApplyToChild(std::string_view path, const ContentNode& description);
    std::vector<Blueprint>::iterator FindChild(std::string_view childName);

    std::string name;
    ContentNode properties;
    ContentNode components;
    std::vector<Blueprint> children;
    /// The files whose root this object is.
    std::vector<std::string> files;
};

}  // namespace engine
