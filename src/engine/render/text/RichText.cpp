/*
 * Turns tagged UTF-8 text into a flat list of characters, each carrying the color of the innermost
 * open tag. ParseRichText holds one view that the helpers shorten from the front, and a stack of
 * colors that opening tags push and closing tags pop.
 */
#include "engine/render/text/RichText.h"

#include <bit>

namespace engine {
namespace {

constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";
constexpr char32_t Replacement = 0xFFFD;

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length. 0xE2 is 11100010, so length is 3 and the
    // mask 0x7F >> 3 = 0x0F keeps the value 2. A count of 1 is a continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t character = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks the sequence stays in the text and is read next as a lead of its
        // own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::optional<Color> TakeOpeningTag(std::string_view& text) {
    if (!text.starts_with(OpeningTag)) return std::nullopt;
    const std::size_t end = text.find('>');
    if (end == text.npos) return std::nullopt;
    const std::optional<Color> color = Color::Parse(text.substr(OpeningTag.size(), end - OpeningTag.size()));
    // Without a valid color the view stays whole, so the '<' comes out as an ordinary character.
    if (color) text.remove_prefix(end + 1);
    return color;
}

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text) {
    std::vector<RichCharacter> characters;
    characters.reserve(text.size());
    std::vector<Color> colors;
    while (!text.empty()) {
        if (const auto color = TakeOpeningTag(text)) {
            colors.push_back(*color);
        } else if (text.starts_with(ClosingTag)) {
            text.remove_prefix(ClosingTag.size());
            // A closing tag with no open one is dropped from the text all the same.
            if (!colors.empty()) colors.pop_back();
        } else {
            characters.push_back({TakeCharacter(text), colors.empty() ? std::nullopt : std::optional(colors.back())});
        }
    }
    return characters;
}

}  // namespace engine
