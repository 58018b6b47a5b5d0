#pragma once

#include <vector>

#include "core/Prelude.h"

namespace brimhold {

class PrefabComponent;

/// One side of an endless brawl. It keeps its number up with fighters who enter along its line and march on the other.
class ArenaTeam : public Component {
public:
    int size = 10;
    /// Of the line on which they enter.
    float width = 7;
    /// Seconds between two of them.
    float interval = 0.3f;

    int LivesBegun() const { return livesBegun; }

private:
    void OnStart() override { StartRoutine(Reinforce()); }
    Routine Reinforce();
    void SendFighter();

    /// Taken in turn.
    std::vector<Ref<PrefabComponent>> kinds;
    Ref<Transform> marchTo;

    int livesBegun = 0;
    int alive = 0;

    ENGINE_COMPONENT(ArenaTeam, Component, (kinds, size, width, interval, marchTo))
};

}  // namespace brimhold
