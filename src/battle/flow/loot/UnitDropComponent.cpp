/*
 * Passes the loot list to `LocalUnitDropManager` when the `Health` on the same object dies, except
 * in a technical death, and sends an empty id for an unlimited unit so that no past release stops
 * it.
 */
#include "battle/flow/loot/UnitDropComponent.h"

#include "battle/flow/loot/LocalUnitDropManager.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {

ENGINE_REGISTER(UnitDropComponent)

void UnitDropComponent::OnStart() {
    object->Get<Health>()->OnDeath.Add(this, &UnitDropComponent::OnDeath);
}

void UnitDropComponent::OnDeath(Ref<Health> enemyHealth) {
    if (enemyHealth->IsTechnicDeath()) return;
    LocalUnitDropManager::DropLoot(enemyHealth, unlimited ? std::string() : uniqueId, dropLootDatas);
}

}  // namespace brimhold
