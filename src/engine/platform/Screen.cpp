/*
 * Fits a phone-shaped viewport into the window and converts between window pixels and canvas
 * units. SetWindowSize is where the window and the viewport change, and it changes them together,
 * so the conversions can rely on both. The viewport is at least one pixel each way, which keeps
 * the divisions by its width valid.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <optional>

#include "engine/base/PerRun.h"

namespace engine {
namespace {

// Phones range from 9:16 to 9:21.
constexpr int ShapeWidth = 9;
constexpr int ShortestShape = 16;
constexpr int TallestShape = 21;

// The width is cut first, then the height. A 1920x1080 window gives 607x1080 with bars at the
// sides; a 540x1400 one gives 540x1260 with 70 pixels free above and below. The window must be at
// least 1x1, or the clamp's bounds would cross.
PixelRect Letterbox(PixelSize window) {
    const int width = std::clamp(window.height * ShapeWidth / ShortestShape, 1, window.width);
    const int height = std::min(window.height, width * TallestShape / ShapeWidth);
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

struct State {
    PixelSize window = Screen::DefaultWindowSize;
    PixelRect viewport = Letterbox(window);
    Screen::Insets insets;
    std::optional<PixelSize> resolution;
    int targetFrameRate = 60;
};

PerRun<State> state;

}  // namespace

Vec2 Screen::Size() {
    return {CanvasWidth, CanvasWidth * state->viewport.height / state->viewport.width};
}

Rect Screen::SafeArea() {
    const Insets insets = state->insets;
    const PixelSize window = state->window;
    // Insets count from the window's edges, so part of them may lie in the letterbox bars; the
    // intersection keeps the area within the canvas.
    const Rect unhidden{WindowToCanvas(Vec2(insets.left, window.height - insets.bottom)),
                        WindowToCanvas(Vec2(window.width - insets.right, insets.top))};
    return unhidden.Intersection({{0, 0}, Size()});
}

PixelSize Screen::Resolution() {
    return state->resolution.value_or(state->viewport.Size());
}

void Screen::SetResolution(PixelSize resolution) {
    state->resolution = resolution;
}

PixelSize Screen::WorldTargetSize() {
    const PixelRect viewport = state->viewport;
    // Only the requested width counts. In a 540x960 viewport, a width of 270 gives 270x480 and a
    // width of 720 gives 540x960.
    const int width = std::clamp(Resolution().width, 1, viewport.width);
    return {width, std::max(1, width * viewport.height / viewport.width)};
}

int Screen::TargetFrameRate() {
    return state->targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    state->targetFrameRate = framesPerSecond;
}

PixelSize Screen::WindowSize() {
    return state->window;
}

void Screen::SetWindowSize(PixelSize size) {
    state->window = {std::max(1, size.width), std::max(1, size.height)};
    state->viewport = Letterbox(state->window);
}

void Screen::SetSafeInsets(Insets insets) {
    state->insets = insets;
}

PixelRect Screen::Viewport() {
    return state->viewport;
}

float Screen::PixelsPerUnit() {
    return state->viewport.width / CanvasWidth;
}

Vec2 Screen::WindowToCanvas(Vec2 windowPoint) {
    const PixelRect viewport = state->viewport;
    // Window points run down from the top and the viewport is placed from the bottom, hence the
    // flip before its offset is taken off.
    const Vec2 inViewport(windowPoint.x - viewport.x, state->window.height - windowPoint.y - viewport.y);
    return inViewport * CanvasWidth / static_cast<float>(viewport.width);
}

Vec2 Screen::CanvasToWindow(Vec2 canvasPoint) {
    const Vec2 pixel = canvasPoint * PixelsPerUnit() + Vec2(state->viewport.x, state->viewport.y);
    return {pixel.x, state->window.height - pixel.y};
}

}  // namespace engine
