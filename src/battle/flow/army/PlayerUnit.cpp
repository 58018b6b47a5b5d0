/*
 * Gives the march its goal: the spawner's z, read afresh on each call.
 */
#include "battle/flow/army/PlayerUnit.h"

#include "battle/flow/enemies/EnemyManager.h"

namespace brimhold {

ENGINE_REGISTER(PlayerUnit)

float PlayerUnit::GoalZ() const {
    return EnemyManager::GetSpawnerPosition().z;
}

}  // namespace brimhold
