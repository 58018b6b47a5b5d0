#pragma once

#include <string>
#include <string_view>

namespace brimhold {

/// Names the running things that boosts and effects are kept under.
class SourceIdManager {
public:
    /// The prefix and a number that the run never gives out again.
    static std::string RegisterNewSource(std::string_view prefix);
};

}  // namespace brimhold
