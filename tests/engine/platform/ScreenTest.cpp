/*
 * Checks the arithmetic that relates window, viewport and canvas, where the canvas is always 1080
 * wide in these cases.
 */
#include "engine/platform/Screen.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using ScreenTest = EngineTest;

TEST_F(ScreenTest, LetterboxesOnlyBeyondPhoneShapes) {
    const struct {
        PixelSize window;
        PixelRect viewport;
        float canvasHeight;
    } cases[] = {{{540, 960}, {0, 0, 540, 960}, 1920},
                 {{540, 1200}, {0, 0, 540, 1200}, 2400},
                 {{540, 1400}, {0, 70, 540, 1260}, 2520},
                 {{1940, 960}, {700, 0, 540, 960}, 1920},
                 {{0, 0}, {0, 0, 1, 1}, 1080}};
    for (const auto& c : cases) {
        Screen::SetWindowSize(c.window);
        EXPECT_EQ(Screen::Viewport(), c.viewport) << c.window.width << 'x' << c.window.height;
        EXPECT_EQ(Screen::Size(), Vec2(1080, c.canvasHeight));
    }
}

TEST_F(ScreenTest, WindowPointsAndTheSafeAreaAllowForTheLetterbox) {
    Screen::SetWindowSize({540, 1400});
    // Canvas y runs upwards, so the viewport's top, 70 down in the window, becomes 2520.
    EXPECT_EQ(Screen::WindowToCanvas({10, 70}), Vec2(20, 2520));
    EXPECT_EQ(Screen::CanvasToWindow({1080, 0}), Vec2(540, 1330));

    Screen::SetSafeInsets({.left = 5, .top = 100, .bottom = 30});
    // The bar absorbs 70 of the top inset; the other 30 become 60 on the canvas, and 2520 - 60 =
    // 2460. The bottom inset vanishes in its bar.
    EXPECT_EQ(Screen::SafeArea(), (Rect{{10, 0}, {1080, 2460}}));
}

TEST_F(ScreenTest, ResolutionReadsBackAsSetAndSizesOnlyTheWorldTarget) {
    Screen::SetWindowSize({540, 1080});
    Screen::SetResolution({480, 853});
    // The width is taken as set, and the height follows the window's shape: 480 * 2 = 960, not
    // 853.
    EXPECT_EQ(Screen::WorldTargetSize(), (PixelSize{480, 960}));

    Screen::SetResolution({1080, 1920});
    EXPECT_EQ(Screen::Resolution(), (PixelSize{1080, 1920}));
    // The target never exceeds the viewport here, although the setting reads back unchanged.
    EXPECT_EQ(Screen::WorldTargetSize(), (PixelSize{540, 1080}));
    EXPECT_EQ(Screen::Size(), Vec2(1080, 2160));
}

}  // namespace
}  // namespace engine
