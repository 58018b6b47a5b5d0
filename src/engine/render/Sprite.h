#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class ContentNode;
struct Bitmap;

/// A drawing from the Sprites folder, or none. It is cheap to copy and needs no GL. Content names it by its path
/// without the extension: "Icons/Gold" is Sprites/Icons/Gold.svg.
///
/// The root element's `width` and `height` are the sprite's size in canvas units, and its optional `data-border` is
/// the nine-slice border: one number, or four for left, top, right and bottom.
class Sprite {
public:
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        bool operator==(const Border&) const = default;
    };

    struct Source;

    Sprite() = default;
    /// Throws when the file is missing or has no size.
    static Sprite Load(std::string_view name);
    /// The names of all sprites, sorted.
    static std::vector<std::string> AllNames();

    void ReadContent(const ContentNode& node);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty or zero for no sprite.
    std::string_view Name() const;
    Vec2 Size() const;
    Border SliceBorder() const;
    bool IsSliced() const { return SliceBorder() != Border{}; }

    /// The same for all copies of a sprite during a run.
    int Id() const;
    /// The drawing at `scale` pixels a unit.
    Bitmap Rasterise(float scale) const;

private:
    std::shared_ptr<const Source> source;
};

}  // namespace engine
