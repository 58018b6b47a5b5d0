/*
 * Replaces each listed level's name with its id as text on creation.
 */
#include "battle/flow/levels/LevelsHolder.h"

namespace brimhold {

ENGINE_REGISTER(LevelsHolder)

void LevelsHolder::OnCreate() {
    for (LevelData& level : Levels) level.Name = std::to_string(level.LevelId);
}

}  // namespace brimhold
