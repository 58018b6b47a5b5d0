/*
 * Turns SVG text into premultiplied pixels and writes pixels out as PNG. The text is first patched
 * so that the rasteriser reads gradient coordinates as intended, then drawn to an SDL surface,
 * whose rows are copied into the bitmap. Failures of SDL surface as exceptions that carry its
 * error text.
 */
#include "engine/platform/Bitmap.h"

#include <charconv>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/platform/SdlHandle.h"

namespace engine {

namespace {

using Surface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

// Turns `x1="0.25"` into `x1="25%"`. A number that isn't followed directly by the closing quote,
// such as `25%`, is left alone. The leading space in the search keeps `r` from matching the end of
// a longer name such as `fr`.
void RewriteAsPercentage(std::string& tag, std::string_view attribute) {
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t found = tag.find(opening);
    if (found == tag.npos) return;
    const std::size_t start = found + opening.size();
    float fraction = 0;
    const char* end = std::from_chars(tag.data() + start, tag.data() + tag.size(), fraction).ptr;
    if (*end == '"') tag.replace(start, end - tag.data() - start, fmt::format("{}%", fraction * 100));
}

/// A gradient's coordinates are by default fractions of the shape it fills. The rasteriser takes them for pixels
/// unless they are written as percentages.
std::string WithGradientsInPercent(std::string svg) {
    // The trailing space matches opening tags that have attributes, but not `</linearGradient>`.
    for (std::size_t start = 0; (start = svg.find("Gradient ", start)) != svg.npos; ++start) {
        std::string tag = svg.substr(start, svg.find('>', start) - start);
        if (tag.find("userSpaceOnUse") != tag.npos) continue;
        // Taken before the rewriting, which changes the length of the tag, because the old text
        // must be replaced exactly.
        const std::size_t length = tag.size();
        for (const char* attribute : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"})
            RewriteAsPercentage(tag, attribute);
        svg.replace(start, length, tag);
    }
    return svg;
}

}  // namespace

Bitmap Bitmap::FromSvg(std::string_view svg, PixelSize limit) {
    const std::string source = WithGradientsInPercent(std::string(svg));
    // SDL reads straight from `source` without copying it, so the string has to outlive `text`.
    const SdlHandle<SDL_RWops, SDL_RWclose> text(SDL_RWFromConstMem(source.data(), std::ssize(source)));
    const Surface drawn(text ? IMG_LoadSizedSVG_RW(text.get(), limit.width, limit.height) : nullptr);
    if (!drawn) throw std::runtime_error(fmt::format("not an SVG drawing: {}", SDL_GetError()));

    Bitmap bitmap({drawn->w, drawn->h});
    for (int y = 0; y < drawn->h; ++y) {
        // `pitch` is the length of a row in bytes and may include padding, so rows can't be found
        // from the width alone.
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(drawn->pixels) + y * drawn->pitch);
        for (int x = 0; x < drawn->w; ++x) {
            const Pixel pixel = row[x];
            // Adding 127 rounds to the nearest value: channel 200 at alpha 130 gives 26127 / 255 =
            // 102, where plain division would give 101.
            const auto premultiply = [&](int channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
            bitmap.At(x, y) = {premultiply(pixel.r), premultiply(pixel.g), premultiply(pixel.b), pixel.a};
        }
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // SDL only reads the pixels, but has no surface of constant ones.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.width, size.height,
                                                             32, size.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

}  // namespace engine
