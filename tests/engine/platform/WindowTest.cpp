/*
 * Runs Window::FitSize over a table of requested and usable sizes: a window that is too large
 * shrinks by one common factor, and the 180 by 320 minimum is then applied to each side
 * separately.
 */
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowSize, KeepsItsShapeInsideTheDisplayAndNeverGoesBelowTheSmallest) {
    // In 1366x741, 540x960 shrinks by 741/960 and the width of 416.8 is cut to 416. A usable side
    // of zero leaves the request alone. The minimum wins over both shape and display, so 150x200
    // still gives 180x320.
    const struct {
        PixelSize requested, usable, opened;
    } cases[] = {
        {{540, 960}, {1920, 1050}, {540, 960}},
        {{540, 960}, {1366, 741}, {416, 741}},
        {{540, 960}, {1366, 768}, {432, 768}},
        {{1600, 900}, {1366, 741}, {1317, 741}},
        {{2000, 1000}, {1366, 741}, {1366, 683}},
        {{540, 960}, {540, 960}, {540, 960}},
        {{540, 960}, {}, {540, 960}},
        {{8192, 8192}, {0, 700}, {8192, 8192}},
        {{100, 200}, {1920, 1050}, {180, 320}},
        {{100, 900}, {1920, 1050}, {180, 900}},
        {{540, 960}, {150, 200}, {180, 320}},
        {{0, 0}, {1366, 741}, {180, 320}},
    };
    for (const auto& c : cases) {
        const PixelSize opened = Window::FitSize(c.requested, c.usable);
        EXPECT_EQ(opened, c.opened) << c.requested.width << 'x' << c.requested.height << " in " << c.usable.width << 'x'
                                    << c.usable.height << " gave " << opened.width << 'x' << opened.height;
    }
}

}  // namespace
}  // namespace engine
