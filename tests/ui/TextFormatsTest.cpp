/*
 * Pins down the exact strings for counts, durations and coloured text, and the sizes of the tip
 * bubble. Most cases are tables of a call and its expected text, passed through `ExpectAll`.
 * Spaces, separators and omitted units are part of what is checked, so a change to a format shows
 * up here as a changed string.
 */
#include <cmath>

#include "support/GameTest.h"
#include "ui/text/RichTextParser.h"
#include "ui/text/TextFormater.h"
#include "ui/tips/WindowTip.h"

namespace brimhold {
namespace {

using Format = TextFormater;

struct Written {
    std::string actual;
    const char* expected;
};

// A mismatch is reported at this line and not at the caller's, so it is the two strings that tell
// which entry failed.
void ExpectAll(std::initializer_list<Written> texts) {
    for (const auto& [actual, expected] : texts) EXPECT_EQ(actual, expected);
}

// Digits are cut, not rounded: 1999 gives "1.9K". A zero decimal is left out, so 1099 gives "1K".
// Negative counts stay unshortened, and millions are still written in thousands.
TEST(TextFormater, CutsCountsToOneDecimalOfAThousand) {
    ExpectAll({{Format::CountTextToThousand(999), "999"},
               {Format::CountTextToThousand(-5000), "-5000"},
               {Format::CountTextToThousand(1000), "1K"},
               {Format::CountTextToThousand(1099), "1K"},
               {Format::CountTextToThousand(1999), "1.9K"},
               {Format::CountTextToThousand(12345), "12.3K"},
               {Format::CountTextToThousand(1234567), "1234.5K"},
               {Format::CountTextToThousand(12.5f), "12.5"},
               {Format::CountTextToThousand(3.f), "3"},
               {Format::CountTextToThousand(1550.f), "1.5K"}});
}

// 3723 is 3600 + 2 * 60 + 3. By default the lettered forms leave out units that are zero, and
// passing false keeps them. The forms differ on fractions: 59.9996 becomes a full minute in
// `SecondsFormater` but is cut to "00:59" in `SecondsFormatterCutLetters`. Some short forms begin
// with a space where the hours are missing.
TEST(TextFormater, WritesDurationsInEachForm) {
    ExpectAll({{Format::SecondsFormater(3723), "1h:2m:3s"},
               {Format::SecondsFormater(3605), "1h:5s"},
               {Format::SecondsFormater(65, false), "0h:1m:5s"},
               {Format::SecondsFormater(0.4f), ""},
               {Format::SecondsFormater(59.9996f), "1m"},
               {Format::SecondsFormaterClock(3900), "01:05"},
               {Format::SecondsFormaterClock(300, true), "05"},
               {Format::SecondsFormaterShort(3900), "1h 5m"},
               {Format::SecondsFormaterShort(300), " 5m"},
               {Format::SecondsFormaterShort(300, false), "0h 5m"},
               {Format::SecondsFormaterSmart(3725), "1h 2m"},
               {Format::SecondsFormaterSmart(65), " 1m 5s"},
               {Format::SecondsFormaterSmart(5), " 5s"},
               {Format::SecondsFormaterSmart(65, false), "0h 1m 5s"},
               {Format::SecondsFormatterCutLetters(65), "00:01:05"},
               {Format::SecondsFormatterCutLetters(59.9996f, false), "00:59"},
               {Format::SecondsFormatterCutLetters(3725, false), "01:02:05"},
               {Format::SecondsFormatterCutLetters(86465, false), "1.00:01:05"}});
}

// 90000 is a day of 86400 plus an hour. From a day on `SecondsFormaterSmart` drops the seconds, so
// 86465 gives "1d 1m", while `SecondsFormatterCutLetters` keeps them after the day and a dot.
TEST(TextFormater, LeadsADayOrMoreWithItsDays) {
    ExpectAll({{Format::SecondsFormater(90000), "1d:1h"},
               {Format::SecondsFormater(86400), "1d"},
               {Format::SecondsFormater(86400, false), "1d:0h:0m:0s"},
               {Format::SecondsFormater(86399.9996f), "1d"},
               {Format::SecondsFormaterClock(90300), "1d 01:05"},
               {Format::SecondsFormaterClock(86400, true), "1d"},
               {Format::SecondsFormaterShort(90000), "1d 1h"},
               {Format::SecondsFormaterShort(86400), "1d"},
               {Format::SecondsFormaterShort(86700), "1d 5m"},
               {Format::SecondsFormaterShort(86700, false), "1d 0h 5m"},
               {Format::SecondsFormaterSmart(90000), "1d 1h"},
               {Format::SecondsFormaterSmart(86465), "1d 1m"},
               {Format::SecondsFormaterSmart(86465, false), "1d 0h 1m"},
               {Format::SecondsFormaterSmart(3 * 86400 + 3725), "3d 1h 2m"},
               {Format::SecondsFormatterCutLetters(90000), "1.01:00:00"}});
}

// These values have no meaningful split into hours and minutes, so they are written as zero, never
// as a minus sign or a garbage number.
TEST(TextFormater, CountsANegativeOrNonFiniteDurationAsZero) {
    for (const float seconds : {-65.f, NAN, INFINITY, -INFINITY}) {
        ExpectAll({{Format::SecondsFormater(seconds, false), "0h:0m:0s"},
                   {Format::SecondsFormatterCutLetters(seconds), "00:00:00"}});
    }
}

// The bubble first widens, to 390 at 12 characters, then at 13 goes back to 320 and grows in
// height instead. 18 and 30 characters share a height of 240, and 42 need 360.
TEST(WindowTip, SizesItsBubbleByTheLengthOfTheText) {
    const struct {
        int characters;
        float width, height;
    } cases[] = {{9, 320, 120},  {10, 320, 120}, {12, 390, 120}, {13, 320, 180},
                 {18, 320, 240}, {30, 320, 240}, {42, 320, 360}};
    for (const auto& c : cases) EXPECT_EQ(WindowTip::BubbleSize(c.characters), Vec2(c.width, c.height)) << c.characters;
}

using RichTextTest = GameTest;

TEST_F(RichTextTest, MarkerPairsBecomeColourTagsAndStrayMarkersVanish) {
    // The first colour has eight digits, but the tag carries the first six, so the alpha of 00
    // does not reach the text.
    AddEntities(R"(WindowsViewDataManager: {ParserColors: {"*": "#FF4E4E00", "^": "#00FF00"}})");
    const auto parse = &RichTextParser::ParseRichText;
    // Text without markers passes through unchanged, multi-byte letters included. In "*a^b*" the
    // lone "^" has no partner and vanishes, while the pair around it still colours "ab".
    ExpectAll({{parse("Größe +5"), "Größe +5"},
               {parse("a *b* ^c^"), "a <color=#FF4E4E>b</color> <color=#00FF00>c</color>"},
               {parse("*a^b*"), "<color=#FF4E4E>ab</color>"},
               {parse("a *b"), "a b"}});
}

}  // namespace
}  // namespace brimhold
