/*
 * Arranges short texts and checks where lines break, how they align, when they shrink and how
 * colour tags are read. Box widths are derived from measured text instead of fixed numbers, so the
 * expectations do not depend on the font's exact metrics. Lines turns the placed glyphs back into
 * strings for comparison.
 */
#include "engine/render/text/TextLayout.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using TextLayoutTest = EngineTest;

/// The letters of each line, without spaces.
std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines;
    std::optional<float> baseline;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // The optional starts empty and so differs from the first baseline, which opens the first
        // line. Later a line opens when y changes, so blank lines leave no entry.
        if (std::exchange(baseline, glyph.position.y) != glyph.position.y) lines.emplace_back();
        lines.back() += static_cast<char>(glyph.character);
    }
    return lines;
}

// Measures with the default style, which is also what Arrange gets from an empty one, so the
// widths are comparable.
float WidthOf(std::string_view text) {
    return TextLayout::Measure(text, {}).x;
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAndSplitsOnlyAWordThatIsTooLong) {
    // One unit less than the full width sends the last word down. A word wider than the box is
    // split, and the next word may share its last line: six letters at a width of four give oooo,
    // then oo o. Even at width 0 a line takes one letter.
    const struct {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {{"hold the wall", WidthOf("hold the wall"), {"holdthewall"}},
                 {"hold the wall", WidthOf("hold the wall") - 1, {"holdthe", "wall"}},
                 {"hold   the\nwall", WidthOf("hold"), {"hold", "the", "wall"}},
                 {"oooooo o", WidthOf("oooo"), {"oooo", "ooo"}},
                 {"ab", 0, {"a", "b"}}};
    for (const auto& c : cases) EXPECT_EQ(Lines(TextLayout::Arrange(c.text, {}, {c.width, 500})), c.lines) << c.text;

    EXPECT_THAT(Lines(TextLayout::Arrange("a b\nc", {.wrap = false}, {1, 1})), ElementsAre("ab", "c"));
    // The empty line and the one after the final break count as well.
    EXPECT_EQ(TextLayout::Arrange("a\n\nb\n", {}, {500, 500}).lineCount, 4);
}

TEST_F(TextLayoutTest, AlignsEachLineOnItsOwn) {
    const TextLayout layout = TextLayout::Arrange("wide \nI", {.alignment = {1, 1}}, {400, 300});
    // The space at the end of the line is ignored, or the word would stop short of the right edge.
    EXPECT_NEAR(layout.glyphs.front().position.x, 400 - WidthOf("wide"), 0.01f);
    EXPECT_NEAR(layout.glyphs.back().position.x, 400 - WidthOf("I"), 0.01f);
    EXPECT_NEAR(layout.bounds.max.y, 300, 0.01f);
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1) << "kerning";
}

TEST_F(TextLayoutTest, ShrinksJustEnoughRatherThanSplitAWordButNotBelowItsMinimum) {
    // The box takes three quarters of the word. Shrinking stops at minSize even if the word still
    // does not fit, and the shorter word keeps its full size.
    const Vec2 box(WidthOf("Blueprint") * 0.75f, 500);
    EXPECT_NEAR(TextLayout::Arrange("Blueprint", {.size = 40, .minSize = 10}, box).size, 29.3f, 0.7f);
    EXPECT_EQ(TextLayout::Arrange("Blueprint", {.size = 40, .minSize = 35}, box).size, 35);
    EXPECT_EQ(TextLayout::Arrange("Blue", {.size = 40, .minSize = 10}, box).size, 40);
}

TEST_F(TextLayoutTest, ColourTagsNestAndWhatIsBrokenStaysVisible) {
    std::vector<std::optional<Color>> colors;
    for (const auto& glyph :
         TextLayout::Arrange("a<color=#FF0000>é<color=#00ff00>c</color>d</color>e", {}, {900, 90}).glyphs)
        colors.push_back(glyph.color);
    EXPECT_THAT(colors, ElementsAre(std::nullopt, Color::Red, Color::Green, Color::Red, std::nullopt));

    // The bad colour and the unfinished tag are shown as text, and the four-byte character becomes
    // a single question mark.
    EXPECT_THAT(Lines(TextLayout::Arrange("<color=#F>\xF0\x9F\x98\x80<color=", {}, {900, 90})),
                ElementsAre("<color=#F>?<color="));
    // The stray byte, the z and the cut-off sequence give one glyph each.
    EXPECT_EQ(TextLayout::Arrange("\x80z\xE2\x82", {}, {900, 90}).glyphs.size(), 3u);
}

}  // namespace
}  // namespace engine
