/*
 * Pushes the unit once, at creation, so a hit that merely continues a kept effect does not push
 * again.
 */
#include "battle/spells/effects/types/PushEffect.h"

#include "battle/spells/effects/EffectReceiver.h"
#include "battle/units/feedback/PushingOnHit.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {

std::shared_ptr<Effect> PushEffect::CreateEffect(const EffectApplication& application) const {
    // A unit without this component stays put, but still gets the effect.
    if (const auto pushing = application.receiver->HolderHealth->object->Get<PushingOnHit>()) {
        pushing->PushBack(application.effectData.Value, application.effectData.AdditionalValue);
    }
    return EffectManagerBase::CreateEffect(application);
}

}  // namespace brimhold
