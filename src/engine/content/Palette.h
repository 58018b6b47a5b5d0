#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Color.h"

namespace engine {

/// The named colours of Data/Palette.yaml. Content can write one of these names wherever it writes a colour.
class Palette {
public:
    static std::optional<Color> Find(std::string_view name);
};

}  // namespace engine
