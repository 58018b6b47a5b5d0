/*
 * Plain whole-pixel sizes and rectangles that compare field by field and start out as all zeros.
 */
#pragma once

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    PixelSize Size() const { return {width, height}; }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
