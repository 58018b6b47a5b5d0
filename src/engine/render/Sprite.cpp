/*
 * Loads SVG drawings by name, takes their size and slice border from the text of the root element,
 * and keeps each one in a table. Load looks in the table first and reads the file only on a miss;
 * the Sprite it returns shares that entry, so copies compare equal and the getters just read from
 * it. Bad files throw, which ReadContent turns into a failure of the content node. Pixels are made
 * only in Rasterise.
 */
#include "engine/render/Sprite.h"

#include <charconv>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/content/ContentNode.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Bitmap.h"

namespace engine {

struct Sprite::Source {
    int id = 0;
    std::string name;
    std::string svg;
    Vec2 size;
    Border border;
};

namespace {

constexpr std::string_view Folder = "Sprites";
constexpr std::string_view Extension = ".svg";

// Load alone adds entries and nothing removes one, so the table's size can number the sprites.
PerRun<std::map<std::string, std::shared_ptr<const Sprite::Source>, std::less<>>> loaded;

/// The numbers in an attribute of the root element.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute) {
    // Without an "<svg" the minimum drops the whole text, which leads to no numbers rather than an
    // exception.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    std::string root(svg.substr(0, svg.find('>')));
    std::ranges::replace_if(
        root, [](char c) { return c == '\n' || c == '\r' || c == '\t' || c == ','; }, ' ');
    std::ranges::replace(root, '\'', '"');

    // The leading space keeps "width" from matching inside "stroke-width"; it relies on line
    // breaks and tabs having become spaces above.
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t start = root.find(opening);
    if (start == root.npos) return {};
    const std::string_view rest = std::string_view(root).substr(start + opening.size());

    std::vector<float> numbers;
    // Parsing stops at the first character that does not fit, so "64px" counts as 64, and a word
    // that does not start with a number is skipped.
    for (const std::string_view word : Split(rest.substr(0, rest.find('"')), ' '))
        if (float number = 0; std::from_chars(word.data(), word.data() + word.size(), number).ec == std::errc{})
            numbers.push_back(number);
    return numbers;
}

std::optional<Vec2> SizeOf(std::string_view svg) {
    const auto width = RootNumbers(svg, "width"), height = RootNumbers(svg, "height"),
               view = RootNumbers(svg, "viewBox");
    Vec2 size;
    // The last two numbers are the extent: "0 0 64 32" gives 64 by 32. A width and height, when
    // both are there, replace it.
    if (view.size() == 4) size = {view[2], view[3]};
    if (width.size() == 1 && height.size() == 1) size = {width[0], height[0]};
    return size.x >= 1 && size.y >= 1 ? std::optional(size) : std::nullopt;
}

std::optional<Sprite::Border> BorderOf(std::string_view svg, Vec2 size) {
    std::vector<float> sides = RootNumbers(svg, "data-border");
    if (sides.size() <= 1) sides = std::vector(4, sides.empty() ? 0 : sides[0]);
    // Opposite sides may not overlap: 12 on the left and 12 on the right fail in a sprite 20 wide.
    if (sides.size() != 4 || sides[0] + sides[2] > size.x || sides[1] + sides[3] > size.y) return std::nullopt;
    return Sprite::Border{sides[0], sides[1], sides[2], sides[3]};
}

Sprite::Source Read(std::string_view name) {
    const std::string file = fmt::format("{}/{}{}", Folder, name, Extension);
    std::optional<std::string> svg = Assets::Read(file);
    if (!svg) throw std::runtime_error(fmt::format("there is no sprite {}", file));
    const std::optional<Vec2> size = SizeOf(*svg);
    if (!size) throw std::runtime_error(fmt::format("{} needs an <svg> element with a width and a height", file));
    const std::optional<Sprite::Border> border = BorderOf(*svg, *size);
    if (!border)
        throw std::runtime_error(
            fmt::format("the data-border of {} must be one or four numbers within its size", file));
    // The new entry is not in the table yet, so the first id is 1, and 0 is left to mean no
    // sprite.
    return {static_cast<int>(loaded->size()) + 1, std::string(name), std::move(*svg), *size, *border};
}

}  // namespace

Sprite Sprite::Load(std::string_view name) {
    auto found = loaded->find(name);
    // Read throws before anything is added, so a name that failed is read again the next time.
    if (found == loaded->end()) found = loaded->emplace(name, std::make_shared<Source>(Read(name))).first;
    Sprite sprite;
    sprite.source = found->second;
    return sprite;
}

std::vector<std::string> Sprite::AllNames() {
    std::vector<std::string> names = Assets::List(Folder, Extension);
    for (std::string& name : names) {
        // "Sprites/Icons/Gold.svg" loses 8 characters in front and 4 at the end, which leaves
        // "Icons/Gold".
        name.erase(0, Folder.size() + 1);
        name.resize(name.size() - Extension.size());
    }
    return names;
}

void Sprite::ReadContent(const ContentNode& node) {
    const std::string name = node.IsEmpty() ? "" : node.Text();
    try {
        *this = name.empty() ? Sprite() : Load(name);
    } catch (const std::runtime_error& failure) {
        node.Fail(failure.what());
    }
}

std::string_view Sprite::Name() const {
    return source ? source->name : std::string_view();
}
Vec2 Sprite::Size() const {
    return source ? source->size : Vec2();
}
Sprite::Border Sprite::SliceBorder() const {
    return source ? source->border : Border();
}
int Sprite::Id() const {
    return source ? source->id : 0;
}

Bitmap Sprite::Rasterise(float scale) const {
    if (!source) return {};
    // A side never falls below one pixel: 4 units at a scale of 0.1 would round to 0.
    const Vec2 pixels = glm::max(glm::round(source->size * scale), 1.f);
    return Bitmap::FromSvg(source->svg, {RoundToInt(pixels.x), RoundToInt(pixels.y)});
}

}  // namespace engine
