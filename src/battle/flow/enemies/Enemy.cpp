/*
 * Gives the march its goal, the wall line at depth 0.
 */
#include "battle/flow/enemies/Enemy.h"

namespace brimhold {
namespace {

constexpr float WallLine = 0;

}  // namespace

ENGINE_REGISTER(Enemy)

float Enemy::GoalZ() const {
    return WallLine;
}

}  // namespace brimhold
