/*
 * Kills the unit through its Health without reporting a result; UnitBattleBehaviour ends the
 * script when it finds the unit dead or out of the battle state.
 */
#include "battle/units/script/DeathUnitBattleBehaviourAction.h"

#include "battle/units/script/UnitBattleBehaviour.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {

ENGINE_REGISTER(DeathUnitBattleBehaviourAction)

void DeathUnitBattleBehaviourAction::DoAction() {
    const Ref<Health> health = unitBattleBehaviour->health;
    if (health->IsDeath()) {
        Log::Error("Already dead");
    } else if (isTechnicDeath) {
        health->TechnicDeath();
    } else {
        health->Death();
    }
}

}  // namespace brimhold
