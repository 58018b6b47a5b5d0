/*
 * Draws sprites, sectors and text with the shared Painter into an offscreen window and compares
 * single pixels of the captured picture. Sprite tests need no window, as they load SVG text given
 * to Assets and rasterise it on the CPU side. Painter tests pass a drawing function to Paint,
 * which brackets it with the begin and end calls and captures the result. At then reads that
 * picture in canvas units, where y grows upwards. Two tests also check the number of draw calls in
 * the frame.
 */
#include "engine/render/paint/Painter.h"

#include "engine/platform/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/text/TextLayout.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Pixel Black{0, 0, 0, 255}, White{255, 255, 255, 255}, Red{255, 0, 0, 255}, Green{0, 255, 0, 255};
constexpr Rect Square{{100, 100}, {500, 500}};

Sprite Provide(const std::string& name, std::string svg) {
    Assets::Provide("Sprites/" + name + ".svg", std::move(svg));
    return Sprite::Load(name);
}

/// Green with a red border along the top.
Sprite Capped() {
    // The border's second number, 20, belongs to the top and matches the height of the red strip,
    // so slicing keeps all the red out of the stretched middle.
    return Provide("Capped", R"(<svg width="40" height="40" data-border="8 20 8 8">
        <rect width="40" height="40" fill="#0f0"/><rect width="40" height="20" fill="#f00"/></svg>)");
}

using SpriteTest = EngineTest;

TEST_F(SpriteTest, ReadsItsSizeAndBorderAndRefusesAFileWithout) {
    // The prologue, the line break and the mixed quotes must not upset the reading, and
    // stroke-width must not be taken for the width.
    const Sprite sprite =
        Provide("A", "<?xml version='1.0'?><svg stroke-width='3'\nviewBox='0 0 60 30' data-border='4'/>");
    EXPECT_EQ(sprite.Size(), Vec2(60, 30));
    EXPECT_EQ(sprite.SliceBorder(), (Sprite::Border{4, 4, 4, 4}));

    EXPECT_THROW(Sprite::Load("Missing"), std::runtime_error);
    // The faults include a missing size, borders of 5 + 5 that exceed the 9 available, and a
    // border of two numbers where one or four are accepted.
    for (const char* svg :
         {"", "<svg/>", "<svg width='9' height='9' data-border='5'/>", "<svg width='9' height='9' data-border='1 2'/>"})
        EXPECT_THROW(Provide("Broken", svg), std::runtime_error) << svg;
}

TEST_F(SpriteTest, AGradientSpansItsShapeUnlessToldOtherwise) {
    const Bitmap bitmap = Provide("Fade", R"svg(<svg width="4" height="100">
        <linearGradient id="g" x2="0" y2="1"><stop stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient>
        <rect width="4" height="100" fill="url(#g)"/></svg>)svg")
                              .Rasterise(1);
    // The y2 of 1 means the full height of the shape, so row 50 of 100 is mid-grey. Read as one
    // pixel, it would leave this row white.
    EXPECT_NEAR(bitmap.At(2, 50).r, 128, 4);
}

TEST_F(SpriteTest, EveryShippedSpriteDrawsSomething) {
    for (const std::string& name : Sprite::AllNames()) {
        const Sprite sprite = Sprite::Load(name);
        // Scales the longer side to 48 pixels, whatever size the sprite declares.
        const Bitmap bitmap = sprite.Rasterise(48 / std::max(sprite.Size().x, sprite.Size().y));
        EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, &Pixel::a)) << name;
    }
}

class PainterTest : public EngineTest {
protected:
    // The capture comes after End, and each call replaces the picture, so a test must read its
    // pixels before painting again.
    void Paint(const std::function<void(Painter&)>& paint) {
        Gpu::BeginFrame();
        Painter::Shared().BeginCanvas();
        paint(Painter::Shared());
        Painter::Shared().End();
        picture = window->Capture();
    }

    // Test points lie slightly off an edge, such as 299 and 301 around 300, so that rounding to a
    // pixel cannot cross it.
    Pixel At(float x, float y) const {
        const Vec2 pixel = Screen::CanvasToWindow({x, y});
        return picture.At(pixel.x, pixel.y);
    }

    // As a member it is created after the EngineTest base and destroyed before it.
    std::unique_ptr<Window> window = Window::OpenOffscreen(Screen::WindowSize());
    Bitmap picture;
};

TEST_F(PainterTest, SlicingKeepsTheBorderWhereStretchingDoesNot) {
    Paint([](Painter& painter) { painter.Draw(Capped(), Square, Color::White); });
    // Stretching 40 pixels over 400 units makes the red half reach from 500 down to 300, which
    // puts 305 in red and 295 in green.
    EXPECT_EQ(At(301, 305), Red);
    EXPECT_EQ(At(301, 295), Green);

    // Sliced at scale 1 the red takes only the top 20 units, 480 to 500. The last argument shows
    // the left half of the whole, so x 301 keeps the black background.
    Paint([](Painter& painter) { painter.DrawSliced(Capped(), Square, Color::White, 1, {{0, 0}, {0.5f, 1}}); });
    EXPECT_EQ(At(101, 483), Red);
    EXPECT_EQ(At(299, 301), Green);
    EXPECT_EQ(At(301, 301), Black);
}

TEST_F(PainterTest, ALargePlainMiddleKeepsItsColourAndItsPlaceInTheOrder) {
    Paint([](Painter& painter) {
        painter.Draw({}, {{0, 0}, {200, 200}}, Color::White);
        // Yellow leaves pure red and green as they are. The middle must cover the white square
        // before it and lie beneath the one after it; drawn out of turn, it would fail one of the
        // two checks.
        painter.DrawSliced(Capped(), {{100, 100}, {1000, 1000}}, Color::Yellow);
        painter.Draw({}, {{800, 800}, {900, 900}}, Color::White);
    });
    EXPECT_EQ(At(151, 151), Green);
    EXPECT_EQ(At(851, 851), White);
}

TEST_F(PainterTest, ASectorRunsClockwiseFromTheTop) {
    // From the top, 200 degrees pass the bottom by 20. The point (281, 105) lies at about 186 and
    // is covered, while (105, 105) at 225 is not. The shape fills the corners of the square rather
    // than a circle.
    Paint([](Painter& painter) { painter.DrawSector({}, Square, 0, 200, Color::White); });
    EXPECT_EQ(At(495, 495), White);
    EXPECT_EQ(At(281, 105), White);
    EXPECT_EQ(At(105, 105), Black);

    // A negative angle runs the other way, covering only the upper left quarter.
    Paint([](Painter& painter) { painter.DrawSector({}, Square, 0, -90, Color::White); });
    EXPECT_EQ(At(105, 495), White);
    EXPECT_EQ(At(305, 495), Black);
}

TEST_F(PainterTest, ClipsAndBlends) {
    Paint([](Painter& painter) {
        painter.Draw({}, Square, Color::Red);
        // Clip and blend apply to what is drawn after them, so the red square stays whole and
        // green is added to it only below 300, giving yellow.
        painter.SetClip(Rect{{0, 0}, {300, 300}});
        painter.SetBlend(Painter::Blend::Additive);
        painter.Draw({}, Square, Color::Green);
    });
    EXPECT_EQ(At(299, 299), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(At(301, 299), Red);
}

TEST_F(PainterTest, SpritesAndOutlinedTextShareOneDrawCall) {
    const TextLayout text = TextLayout::Arrange("I", {.size = 300}, Square.Size());
    Paint([&](Painter& painter) {
        // The black tint hides both colours of the sprite, giving the text a plain background.
        painter.Draw(Capped(), Square, Color::Black);
        painter.DrawText(text, Square.min, {.outlineColor = Color::Red, .outline = 0.1f, .shadow = 0.1f});
    });
    EXPECT_EQ(Gpu::FrameStatistics().drawCalls, 1);
    // The capital reaches 108 units above and below the middle.
    EXPECT_EQ(At(301, 401), White);
    // The outline is 0.1 of size 300, or 30 units. The letter ends at 408 and the outline at 438,
    // so 431 is red and 447 is not.
    EXPECT_EQ(At(301, 431), Red);
    EXPECT_EQ(At(301, 447), Black);
    // The outline alone would end at 162 below. The shadow moves it down by another 30, to 132,
    // which brings this point inside.
    EXPECT_EQ(At(301, 139), Red);
}

TEST_F(PainterTest, AFullAtlasSpoilsNothingDrawnBefore) {
    Paint([](Painter& painter) {
        painter.Draw(Capped(), Square, Color::White);
        for (const char* name : {"A", "B"}) {
            const Sprite huge = Provide(name, "<svg width='9' height='9'><rect width='1' height='1'/></svg>");
            painter.Draw(huge, {{600, 0}, {4600, 4000}}, Color::White);
        }
        painter.Draw(Capped(), {{100, 600}, {500, 1000}}, Color::White);
    });
    // The huge sprites force the batch to be split once. What was drawn before the split must keep
    // its image, and the small sprite must draw properly after it.
    EXPECT_EQ(Gpu::FrameStatistics().drawCalls, 2);
    EXPECT_EQ(At(301, 401), Red);
    EXPECT_EQ(At(301, 701), Green);
}

}  // namespace
}  // namespace engine
