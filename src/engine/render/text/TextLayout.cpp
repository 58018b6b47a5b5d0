/*
 * Breaks a text into lines, picks its font size and places its glyphs in a box. Spell measures the
 * letters in ems once, so that ShrinkToFit can break the same letters again at each size it tries.
 * A Paragraph holds the lines for one size, and Place turns each of them into glyphs. Lines only
 * view the letters, which must therefore outlive them.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/render/text/Font.h"
#include "engine/render/text/RichText.h"

namespace engine {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
/// In ems. A box made from a text's measured size must hold that text despite rounding.
constexpr float Slack = 0.001f;
constexpr float ShrinkStep = 0.96f;

/// A character with its measures in ems.
struct Letter : RichCharacter {
    float kerning = 0;
    float advance = 0;

    bool IsSpace() const { return character == U' '; }
    bool IsLineBreak() const { return character == U'\n'; }
};

std::vector<Letter> Spell(std::string_view text) {
    Font& font = Font::Shared();
    std::vector<Letter> letters;
    letters.reserve(text.size());
    for (const RichCharacter& written : ParseRichText(text)) {
        if (written.character == U'\r') continue;
        Letter letter{written};
        if (!letter.IsLineBreak()) {
            letter.character = written.character == U'\t' ? U' ' : font.Drawable(written.character);
            letter.advance = font.Advance(letter.character);
            // Kerning belongs to the later letter of a pair. Spaces and line breaks are not kerned
            // against.
            if (!letters.empty() && letters.back().character > U' ' && !letter.IsSpace())
                letter.kerning = font.Kerning(letters.back().character, letter.character);
        }
        letters.push_back(letter);
    }
    return letters;
}

struct Line {
    std::span<const Letter> letters;
    /// In ems, without the spaces at its end.
    float width = 0;
    bool splitsWord = false;
};

/// As many words as fit, or of a word that is too long as many letters, but at least one.
Line FirstLine(std::span<const Letter> letters, float maxWidth) {
    // The line up to the latest space after a word, to fall back on when a later word overflows.
    // With letters 1 em wide and maxWidth 5, "ab cdef" overflows at 'e' (pen 6) and yields "ab "
    // with width 2.
    std::optional<Line> wholeWords;
    float pen = 0;
    float width = 0;
    std::size_t count = 0;
    for (; count < letters.size() && !letters[count].IsLineBreak(); ++count) {
        const Letter& letter = letters[count];
        pen += (count > 0 ? letter.kerning : 0) + letter.advance;
        if (letter.IsSpace()) {
            // Spaces at the start are no place to break, as the line would hold nothing visible.
            if (width > 0) wholeWords = Line{letters.first(count + 1), width};
            continue;
        }
        // Spaces never reach this test, so they may hang over the edge. The first letter is
        // exempt, so each line takes at least one and the loop in Paragraph comes to an end.
        if (count > 0 && pen > maxWidth + Slack) return wholeWords.value_or(Line{letters.first(count), width, true});
        width = pen;
    }
    return {letters.first(count), width};
}

/// A text broken into lines at one font size.
struct Paragraph {
    std::vector<Line> lines;
    float size;
    Vec2 extent;

    Paragraph(std::span<const Letter> letters, const TextFormat& format, float size, float width) : size(size) {
        // Runs at least once, so an empty text still has one line and its height.
        for (bool more = true; more;) {
            const Line& line = lines.emplace_back(FirstLine(letters, format.wrap ? width / size : Unbounded));
            extent.x = std::max(extent.x, line.width * size);
            letters = letters.subspan(line.letters.size());
            // Decided before the line break is skipped, so "a\n" gets a second, empty line.
            more = !letters.empty();
            if (more && letters.front().IsLineBreak()) letters = letters.subspan(1);
        }
        extent.y = lines.size() * format.lineHeight * size;
    }

    bool Fits(Vec2 box) const {
        const Vec2 room = box + Slack * size;
        // A split word counts as not fitting even where the extent does, so that shrinking goes on
        // until words stay whole or minSize is reached.
        return extent.x <= room.x && extent.y <= room.y && std::ranges::none_of(lines, &Line::splitsWord);
    }
};

Paragraph ShrinkToFit(std::span<const Letter> letters, const TextFormat& format, Vec2 box) {
    Paragraph paragraph(letters, format, format.size, box.x);
    // From size 40 with minSize 37 this tries 38.4 and then 37, as 36.864 would be too small. The
    // last size is kept whether it fits or not.
    while (format.minSize > 0 && paragraph.size > format.minSize && !paragraph.Fits(box))
        paragraph = Paragraph(letters, format, std::max(format.minSize, paragraph.size * ShrinkStep), box.x);
    return paragraph;
}

void Place(const Line& line, Vec2 pen, TextLayout& layout) {
    for (const Letter& letter : line.letters) {
        // The first letter's kerning refers to a letter on the line before. FirstLine leaves it
        // out of the width too.
        if (&letter != line.letters.data()) pen.x += letter.kerning * layout.size;
        if (!letter.IsSpace()) layout.glyphs.push_back({letter.character, pen, letter.color});
        pen.x += letter.advance * layout.size;
    }
    // Each line overwrites this, so the last one decides where the caret stands, after any spaces
    // at its end.
    layout.end = pen;
}

}  // namespace

TextLayout TextLayout::Arrange(std::string_view text, const TextFormat& format, Vec2 box) {
    const std::vector<Letter> letters = Spell(text);
    const Paragraph paragraph = ShrinkToFit(letters, format, box);
    const float size = paragraph.size;
    // For a box 100 wide and alignment 0.5, an extent of 60 starts at 20, and one of 120 at -10.
    const Vec2 corner = (box - paragraph.extent) * format.alignment;

    TextLayout layout{.size = size,
                      .lineCount = static_cast<int>(paragraph.lines.size()),
                      .bounds = {corner, corner + paragraph.extent}};
    layout.glyphs.reserve(letters.size());
    float baseline = layout.bounds.max.y - (format.lineHeight + Font::Shared().CapitalHeight()) / 2 * size;
    for (const Line& line : paragraph.lines) {
        Place(line, {(box.x - line.width * size) * format.alignment.x, baseline}, layout);
        baseline -= format.lineHeight * size;
    }
    return layout;
}

Vec2 TextLayout::Measure(std::string_view text, const TextFormat& format, std::optional<float> width) {
    // The spelled letters are a temporary that lives until the end of this statement, as long as
    // the lines viewing them.
    return Paragraph(Spell(text), format, format.size, width.value_or(Unbounded)).extent;
}

}  // namespace engine
