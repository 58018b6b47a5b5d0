/*
 * Gives the unit's navigation agent priority 49 while it attacks and 50 in the other states, the
 * lower number being the one that holds its ground.
 */
#include "battle/units/combat/MeleeUnitNavMeshPriority.h"

#include "battle/units/combat/MeleUnit.h"
#include "engine/navigation/NavAgent.h"

namespace brimhold {
namespace {

constexpr int AttackingPriority = 49;
constexpr int OrdinaryPriority = 50;

}  // namespace

ENGINE_REGISTER(MeleeUnitNavMeshPriority)

void MeleeUnitNavMeshPriority::OnCreate() {
    unitBase->OnMeleeUnitSetState.Add(this, [this](MeleUnit::MeleUnitState state) {
        agent->avoidancePriority = state == MeleUnit::MeleUnitState::Attack ? AttackingPriority : OrdinaryPriority;
    });
}

}  // namespace brimhold
