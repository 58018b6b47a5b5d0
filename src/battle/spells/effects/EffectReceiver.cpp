#include "battle/spells/effects/EffectReceiver.h"

#include "battle/units/vitals/Health.h"
#include "battle/units/vitals/Mana.h"
#include "battle/units/vitals/Shield.h"
#include "engine/physics/Collider.h"

namespace brimhold {

ENGINE_REGISTER(EffectReceiver)

Ref<Health> EffectReceiver::HolderOf(Ref<Collider> collider) {
    const Ref<EffectReceiver> receiver = collider ? collider->object->Get<EffectReceiver>() : nullptr;
    return receiver ? receiver->HolderHealth : nullptr;
}

void EffectReceiver::Initialization() {
    if (std::exchange(isInitialized, true)) return;
    if (!collider) collider = object->Get<Collider>();
    HolderHealth = object->GetInParents<Health>();
    HolderMana = object->GetInParents<Mana>();
    HolderShield = object->GetInParents<Shield>();
}

void EffectReceiver::EnableCollider() {
    Initialization();
    if (collider) collider->SetEnabled(true);
}

void EffectReceiver::DisableCollider() {
    Initialization();
    if (collider) collider->SetEnabled(false);
}

}  // namespace brimhold
