/*
 * Reads colours from hexadecimal text by way of one 32-bit number with red in the top byte, and
 * writes them without alpha.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "engine/base/Math.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Stopping before the end means that a character was no hexadecimal digit.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#FF8000" becomes 0xFF8000FF, which is opaque.
    if (!hasAlpha) bits = bits << 8 | 0xFF;
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
    return FromBytes(byte(24), byte(16), byte(8), byte(0));
}

std::string Color::Hex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace engine
