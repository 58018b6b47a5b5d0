#pragma once

#include "battle/flow/spawning/MarchingUnit.h"

namespace brimhold {

/// Marches on the line where the enemies appear.
class PlayerUnit : public MarchingUnit {
private:
    float GoalZ() const override;

    ENGINE_COMPONENT(PlayerUnit, MarchingUnit, ())
};

}  // namespace brimhold
