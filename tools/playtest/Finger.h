#pragma once

#include "core/Prelude.h"

namespace brimhold {

class Playtest;

/// Touches the screen as a player does: through `Input`, over several frames. Points are in canvas units.
class Finger {
public:
    explicit Finger(Playtest& playtest) : playtest(playtest) {}

    void Tap(Vec2 point);
    /// Throws when the object is hidden, covered or takes no input.
    void Tap(Ref<SceneObject> object);
    /// Taps the object that `Reachable` finds, or throws with the reason why there is none.
    void Tap(std::string_view name);
    /// Two fingers that land in one frame and lift in the next.
    void TapBoth(Vec2 first, Vec2 second);
    /// Rests at the end before it lifts, so that nothing is flung.
    void Drag(Vec2 from, Vec2 to);
    /// Drags the list that holds this object until it can be tapped. Does nothing for one that is in no list.
    void ScrollTo(std::string_view name);

    /// The first object with this name, or whose path ends in it, that a tap would land on now.
    static Ref<SceneObject> Reachable(std::string_view name);

private:
    Playtest& playtest;
};

}  // namespace brimhold
