/*
 * Reads an anchor from content in one of three forms: text is looked up in a table of presets, two
 * items give a point, and the rest is read as the four edges of a span.
 */
#include "engine/ui/Anchor.h"

#include "engine/content/Content.h"

namespace engine {
namespace {

// Equal edges make a point on that axis and different ones a span: FillTop runs from (0, 1) to (1,
// 1), the whole top edge.
constexpr struct {
    std::string_view name;
    float left, bottom, right, top;
} Presets[] = {
    {"TopLeft", 0, 1, 0, 1},
    {"Top", 0.5f, 1, 0.5f, 1},
    {"TopRight", 1, 1, 1, 1},
    {"Left", 0, 0.5f, 0, 0.5f},
    {"Center", 0.5f, 0.5f, 0.5f, 0.5f},
    {"Right", 1, 0.5f, 1, 0.5f},
    {"BottomLeft", 0, 0, 0, 0},
    {"Bottom", 0.5f, 0, 0.5f, 0},
    {"BottomRight", 1, 0, 1, 0},
    {"Fill", 0, 0, 1, 1},
    {"FillTop", 0, 1, 1, 1},
    {"FillMiddle", 0, 0.5f, 1, 0.5f},
    {"FillBottom", 0, 0, 1, 0},
    {"FillLeft", 0, 0, 0, 1},
    {"FillCenter", 0.5f, 0, 0.5f, 1},
    {"FillRight", 1, 0, 1, 1},
};

Anchor Preset(const ContentNode& name) {
    // Filled during the search, so when no preset has matched it holds every name for the error.
    std::vector<std::string_view> known;
    for (const auto& preset : Presets) {
        if (preset.name == name.Text()) return {{preset.left, preset.bottom}, {preset.right, preset.top}};
        known.push_back(preset.name);
    }
    detail::FailUnknown(name, "anchor", name.Text(), known);
}

}  // namespace

void Anchor::ReadContent(const ContentNode& node) {
    if (node.IsText()) {
        *this = Preset(node);
    } else if (node.Items().size() == 2) {
        min = max = node.As<Vec2>();
    } else {
        const auto span = node.As<Vec4>();
        *this = {{span.x, span.y}, {span.z, span.w}};
    }
}

}  // namespace engine
