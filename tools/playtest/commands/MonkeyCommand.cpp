#include "engine/platform/Screen.h"
#include "engine/ui/pointer/TapTargets.h"
#include "playtest/Player.h"
#include "playtest/Playtest.h"
#include "playtest/commands/Commands.h"

namespace brimhold {

namespace {

constexpr float ShareOnButtons = 0.8f;
constexpr float ShareOfDrags = 0.1f;
/// These touches follow the last one at once, to catch windows in the middle of their animations.
constexpr float ShareOfHasty = 0.4f;
constexpr float LongestPause = 0.6f;

Vec2 Anywhere(RandomGenerator& random) {
    return Screen::Size() * Vec2{random.Value(), random.Value()};
}

void TouchAtRandom(Playtest& playtest, RandomGenerator& random) {
    const std::vector<TapTargets::Target> buttons = TapTargets::All();
    const bool onButton = !buttons.empty() && random.Value() < ShareOnButtons;
    const Vec2 point = onButton ? buttons[random.Range(0, CountOf(buttons))].point : Anywhere(random);

    if (random.Value() < ShareOfDrags)
        Finger(playtest).Drag(point, Anywhere(random));
    else
        Finger(playtest).Tap(point);
    if (random.Value() >= ShareOfHasty) playtest.Wait(random.Range(0.0f, LongestPause));
}

}  // namespace

void AddMonkeyCommand(Playtest& playtest) {
    playtest.AddCommand("monkey N", [&](const Arguments& arguments) {
        const int touches = TruncateToInt(arguments.Expect(1).Number(0));
        RandomGenerator random(Random::Generator().Next());
        for (int touch = 0; touch < touches; ++touch) TouchAtRandom(playtest, random);
        Player(playtest).ReturnToMenu();
    });
}

}  // namespace brimhold
