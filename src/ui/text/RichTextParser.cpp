/*
 * Copies text while swapping paired marker characters for colour tags.
 */
#include "ui/text/RichTextParser.h"

#include "ui/style/WindowViewManager.h"

namespace brimhold {

std::string RichTextParser::ParseRichText(std::string_view input) {
    const OrderedMap<std::string, Color>& parserColors = WindowViewManager::Data().ParserColors;
    std::string output;
    // Markers are told apart by the address of their table entry, so two with the same colour
    // still do not close each other.
    const Color* openMarker = nullptr;
    std::size_t spanStart = 0;

    for (const char& character : input) {
        const Color* const marker = parserColors.Find(std::string_view(&character, 1));
        if (!marker) {
            output += character;
        } else if (!openMarker) {
            openMarker = marker;
            // The opening tag is inserted here only once the span closes, so an unclosed marker
            // leaves no tag. In "Deals *+20%* damage" this is 6.
            spanStart = output.size();
        } else if (marker == openMarker) {
            output.insert(spanStart, fmt::format("<color={}>", ColorToHex(*marker)));
            output += "</color>";
            openMarker = nullptr;
        }
    }
    return output;
}

}  // namespace brimhold
