#pragma once

#include <string>
#include <string_view>

#include "engine/content/ContentNode.h"

namespace engine {

/// Reads YAML assets. Every problem is a `ContentError`.
class ContentFiles {
public:
    static ContentNode Parse(const std::string& yaml, std::string fileName);

    /// The asset at `path`, such as "Data/Layers.yaml".
    static ContentNode Load(const std::string& path);

    /// The asset `folder/name.yaml`. When it says `from: Other`, it is laid over that file of the same folder.
    static ContentNode LoadExtended(std::string_view folder, std::string_view name);

    /// The path `folder/<text of name>extension`. Fails at `name` when there is no such asset.
    static std::string RequireAsset(const ContentNode& name, std::string_view folder, std::string_view extension);
};

}  // namespace engine
