/*
 * Plays at random to see what the game withstands: taps, double touches, drags, clock jumps and
 * losses of focus. Each action is followed by a pause of random length and a look at which windows
 * are shown. Aimed touches favour buttons that were touched less, using counts kept per object
 * path for the life of the object.
 */
#include "playtest/Monkey.h"

#include "battle/flow/InGameManager.h"
#include "core/PauseManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Screen.h"
#include "engine/ui/pointer/TapTargets.h"
#include "playtest/Player.h"
#include "playtest/Playtest.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

// This share and the next three are parts of one roll and add up to 0.2, which leaves 0.8 for
// plain taps.
constexpr float ShareOfClockJumps = 0.01f;
constexpr float ShareOfDepartures = 0.02f;
constexpr float ShareOfDoubles = 0.07f;
constexpr float ShareOfDrags = 0.1f;
constexpr float ShareOnButtons = 0.85f;
/// These actions follow the last one at once, to catch windows in the middle of their animations.
constexpr float ShareOfHasty = 0.4f;
constexpr float LongestPause = 0.6f;
/// Or nearly all actions would fall into battles, where there is little to touch.
constexpr float LongestPauseInBattle = 6;
/// Of this many buttons drawn, the least touched is taken.
constexpr int Draws = 3;

constexpr double Hour = 3600;
constexpr double Jumps[] = {Hour / 6, Hour, 24 * Hour, 400 * 24 * Hour};
constexpr float ShareOfJumpsBack = 0.35f;

}  // namespace

// Draws once from the shared generator to seed its own, so its later choices do not use up shared
// numbers.
Monkey::Monkey(Playtest& playtest, Haunt haunt)
    : playtest(playtest), finger(playtest), haunt(haunt), random(Random::Generator().Next()) {}

void Monkey::Act(int actions) {
    for (int action = 0; action < actions; ++action) {
        Act();
        Pause();
        // Looks only after the pause, so a window that opened and closed within it is not
        // recorded.
        for (const WindowType window : WindowManager::ShownWindows()) windowsSeen.insert(window);
    }
}

void Monkey::Act() {
    float roll = random.Value();
    // Takes each share off the same roll, so the order of the calls matters. A roll of 0.05 drops
    // to 0.04, then 0.02, then below 0 at the doubles.
    const auto falls = [&](float share) { return (roll -= share) < 0; };
    if (falls(ShareOfClockJumps)) return JumpClock();
    if (falls(ShareOfDepartures)) return Application::SetFocus(false);

    const Vec2 point = Aim();
    if (falls(ShareOfDoubles)) return finger.TapBoth(point, Aim());
    if (falls(ShareOfDrags)) return finger.Drag(point, Anywhere());
    finger.Tap(point);
}

void Monkey::Pause() {
    if (random.Value() < ShareOfHasty) return;
    // A paused battle counts as a menu and gets the short pause.
    const bool fighting = InGameManager::IsGameNow() && !PauseManager::IsPause();
    playtest.Wait(random.Range(0.0f, fighting ? LongestPauseInBattle : LongestPause));
}

void Monkey::JumpClock() {
    // Scales the chosen jump by half to one and a half, so an hour becomes 1800 to 5400 seconds.
    const double seconds = Jumps[random.Range(0, CountOf(Jumps))] * random.Range(0.5f, 1.5f);
    Clock::Advance(random.Value() < ShareOfJumpsBack ? -seconds : seconds);
}

Vec2 Monkey::Aim() {
    std::vector<TapTargets::Target> buttons = TapTargets::All();
    if (haunt == Haunt::Menus)
        std::erase_if(buttons, [](const auto& button) { return button.object->Path().ends_with(Player::StartButton); });
    // An empty list must end here, as the draw below needs at least one button. The random miss
    // applies to `Everywhere` alone.
    if (buttons.empty() || (haunt == Haunt::Everywhere && random.Value() >= ShareOnButtons)) return Anywhere();

    std::array<const TapTargets::Target*, Draws> drawn;
    // Draws may repeat a button. The pointers stay valid because `buttons` no longer changes.
    for (auto& button : drawn) button = &buttons[random.Range(0, CountOf(buttons))];
    const auto touches = [&](const TapTargets::Target* button) {
        const auto entry = touchesByPath.find(button->object->Path());
        return entry == touchesByPath.end() ? 0 : entry->second;
    };
    // With counts of 4, 0 and 2 the second is taken; on a tie, the first drawn.
    const TapTargets::Target* chosen = std::ranges::min(drawn, {}, touches);
    ++touchesByPath[chosen->object->Path()];
    return chosen->point;
}

// Scales both sides of the screen by separate random fractions, so the point may hit nothing.
Vec2 Monkey::Anywhere() {
    return Screen::Size() * Vec2{random.Value(), random.Value()};
}

}  // namespace brimhold
