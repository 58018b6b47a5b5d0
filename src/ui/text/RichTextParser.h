#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/base/Color.h"

namespace brimhold {

/// Turns the marker characters of `WindowsViewDataManager::ParserColors` into colour tags: "Deals *+20%* damage".
class RichTextParser {
public:
    /// A span closes at the marker that opened it. Other markers inside it are dropped, as is one that never closes.
    static std::string ParseRichText(std::string_view input);
    /// "#RRGGBB".
    static std::string ColorToHex(Color color) { return '#' + color.Hex(); }
};

}  // namespace brimhold
