#pragma once

#include <map>
#include <set>
#include <string>

#include "playtest/Finger.h"
#include "ui/windows/WindowType.h"

namespace brimhold {

/// Does at random what a player or a phone can do to the game: taps, drags, two fingers at once, leaving and coming
/// back, a clock that jumps. It favours the buttons it has touched least, which leads it into every window.
class Monkey {
public:
    enum class Haunt { Everywhere, Menus };

    explicit Monkey(Playtest& playtest, Haunt haunt = Haunt::Everywhere);

    void Act(int actions);

    const std::set<WindowType>& WindowsSeen() const { return windowsSeen; }
    int ButtonsTouched() const { return std::ssize(touchesByPath); }

private:
    void Act();
    void Pause();
    void JumpClock();
    Vec2 Aim();
    Vec2 Anywhere();

    Playtest& playtest;
    Finger finger;
    Haunt haunt;
    RandomGenerator random;
    std::set<WindowType> windowsSeen;
    std::map<std::string, int> touchesByPath;
};

}  // namespace brimhold
