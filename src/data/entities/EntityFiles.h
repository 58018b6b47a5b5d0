#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "data/entities/EntityAsset.h"
#include "engine/content/ContentNode.h"

namespace brimhold {

/// The YAML files of the design data. Each maps ids to entities and type names to manager settings; the format is in
/// docs/design-data.md.
class EntityFiles {
public:
    /// An entity as it is written.
    struct Entry {
        int id = 0;
        /// The kind that its sub-folder is named after.
        EntityType folderType = EntityType::None;
        ContentNode node;
    };

    /// Parses every file in and below `folder`, in the order of their paths.
    explicit EntityFiles(std::string_view folder);

    std::span<const Entry> Entities() const { return entities; }
    /// Each is keyed by the name of its type.
    std::span<const ContentNode> Settings() const { return settings; }

    EntityAsset Read(const Entry& entry) const;

private:
    /// The entry's fields laid over those of the entity it is `from`.
    ContentNode Extended(const Entry& entry, std::vector<int> chain) const;

    std::vector<Entry> entities;
    std::vector<ContentNode> settings;
};

}  // namespace brimhold
