/*
 * Knocks the unit down at creation; the effect returned does nothing on ticks or removal.
 */
#include "battle/spells/effects/types/EarthquakeEffect.h"

#include "battle/spells/effects/EffectReceiver.h"
#include "battle/spells/effects/types/FallEffectTemp.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {

std::shared_ptr<Effect> EarthquakeEffect::CreateEffect(const EffectApplication& application) const {
    SceneObject& unit = *application.receiver->HolderHealth->object;
    // One component is reused per unit, so Activate can tell that it is already down.
    const Ref<FallEffectTemp> fall = unit.Get<FallEffectTemp>();
    (fall ? fall : unit.Add<FallEffectTemp>())->Activate();
    return EffectManagerBase::CreateEffect(application);
}

}  // namespace brimhold
