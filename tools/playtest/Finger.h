#pragma once

#include "core/Prelude.h"

namespace brimhold {

class Playtest;

/// Touches the screen as a player does: through `Input`, over several frames. Points are in canvas units.
class Finger {
public:
    explicit Finger(Playtest& playtest) : playtest(playtest) {}

    void Tap(Vec2 point);
    /// Rests at the end before it lifts, so that nothing is flung.
    void Drag(Vec2 from, Vec2 to);

private:
    Playtest& playtest;
};

}  // namespace brimhold
