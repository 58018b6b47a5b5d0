#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/platform/Pixels.h"

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: rows from the top, colours premultiplied by alpha.
struct Bitmap {
    PixelSize size;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(PixelSize size, Pixel fill = {}) : size(size), pixels(size.width * size.height, fill) {}

    /// The drawing scaled evenly to fit `limit`. Throws when the text is not SVG.
    static Bitmap FromSvg(std::string_view svg, PixelSize limit);

    Pixel& At(int x, int y) { return pixels[y * size.width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.width + x]; }

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine
