#pragma once

#include "battle/flow/spawning/MarchingUnit.h"

namespace brimhold {

/// Marches on the wall.
class Enemy : public MarchingUnit {
private:
    float GoalZ() const override;

    ENGINE_COMPONENT(Enemy, MarchingUnit, ())
};

}  // namespace brimhold
