/*
 * Gives a script the hands of a player: tap, drag, key, and a list of what can be tapped. Scripts
 * speak in window pixels, while Finger and TapTargets work in canvas points, so coordinates are
 * converted on the way in and out. A position that `buttons` prints is in the same pixels that
 * `tap` reads.
 */
#include "engine/platform/Input.h"
#include "engine/ui/pointer/TapTargets.h"
#include "playtest/Finger.h"
#include "playtest/Playtest.h"
#include "playtest/commands/Commands.h"

namespace brimhold {
namespace {

/// The canvas point at the window pixel that two arguments give.
Vec2 PointAt(const Arguments& arguments, int index) {
    const double x = arguments.Number(index), y = arguments.Number(index + 1);
    const PixelSize window = Screen::WindowSize();
    // With a width of 1280, an x of 1279 passes and 1280 throws.
    if (x < 0 || y < 0 || x >= window.width || y >= window.height)
        throw std::runtime_error(fmt::format("{} {} is outside the {}x{} window", x, y, window.width, window.height));
    // Aims at the middle of the pixel: 100 50 becomes 100.5 50.5, which Buttons would floor back
    // to 100 50.
    return Screen::WindowToCanvas(Vec2(x, y) + 0.5f);
}

Playtest::Json Buttons() {
    Playtest::Json buttons = Playtest::Json::array();
    for (const auto& [object, text, point] : TapTargets::All()) {
        const Vec2 pixel = Screen::CanvasToWindow(point);
        buttons.push_back(
            {{"path", object->Path()}, {"text", text}, {"x", FloorToInt(pixel.x)}, {"y", FloorToInt(pixel.y)}});
    }
    return buttons;
}

void PressKey(Playtest& playtest, const std::string& name) {
    const std::optional<Key> key = KeyNamed(name);
    if (!key) throw std::runtime_error(fmt::format("there is no key named '{}'", name));
    // Down and up get a frame each, so that the game sees the key held.
    for (const bool down : {true, false}) {
        Input::QueueKey(*key, down);
        playtest.Step();
    }
}

}  // namespace

void AddInputCommands(Playtest& playtest) {
    playtest.AddCommand("tap NAME, or tap X Y", [&](const Arguments& arguments) {
        // Anything but two numbers is taken whole as a name.
        if (arguments.Count() == 2 && arguments.IsNumber(0) && arguments.IsNumber(1))
            return Finger(playtest).Tap(PointAt(arguments, 0));
        Finger(playtest).Tap(arguments.Whole());
    });
    playtest.AddCommand("buttons", [&](const Arguments& arguments) {
        arguments.Expect(0);
        playtest.Print({{"buttons", Buttons()}});
    });
    playtest.AddCommand("drag X1 Y1 X2 Y2", [&](const Arguments& arguments) {
        arguments.Expect(4);
        Finger(playtest).Drag(PointAt(arguments, 0), PointAt(arguments, 2));
    });
    playtest.AddCommand("key NAME",
                        [&](const Arguments& arguments) { PressKey(playtest, arguments.Expect(1).Word(0)); });
}

}  // namespace brimhold
