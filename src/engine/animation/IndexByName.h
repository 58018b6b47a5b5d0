#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Finds a bone, clip, parameter or state. A rig has a few dozen at most, so walking them beats hashing.
template <class T>
std::optional<int> IndexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace engine
