#pragma once

#include <string>

#include "core/Prelude.h"

namespace brimhold {

/// A count of one resource, as a price or a reward. Content writes it as `{25: 100}`.
struct Cost {
    /// 0 means free.
    int ResourceType = 0;
    int Count = 0;

    /// Empty for an unknown resource.
    std::string ResourceName() const;

    void ReadContent(const ContentNode& node);
    bool operator==(const Cost&) const = default;

    ENGINE_RECORD(Cost, (ResourceType, Count))
};

}  // namespace brimhold
