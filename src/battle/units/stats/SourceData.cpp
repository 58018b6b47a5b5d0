/*
 * Takes a snapshot of how strong a source is, from its stats and an extra percentage, which stays
 * as it was until `UpdatePower` is called again.
 */
#include "battle/units/stats/SourceData.h"

#include "battle/units/stats/Characteristics.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {

SourceData::SourceData(std::string sourceId, Ref<Health> health, bool canCrit, int additionalPower)
    : SourceId(std::move(sourceId)), SourceHealth(health), CanCrit(canCrit) {
    if (health) HealthType = health->HealthType;
    // Has to come before `UpdatePower`, which adds it in.
    SetAdditionalPower(static_cast<float>(additionalPower));
    UpdatePower();
}

void SourceData::UpdatePower() {
    if (!SourceHealth) return;
    const Ref<Characteristics> stats = SourceHealth->Characteristics();
    // A power stat of 50 and an additional 20 percent give 1 + 0.5 + 0.2 = 1.7.
    Power = 1 + stats->GetCharacteristic(CharacteristicIds::Power) / 100 + AdditionalPower;
    if (!CanCrit) return;
    CritChance = stats->GetCharacteristic(CharacteristicIds::CritChance);
    CritPower = stats->GetCharacteristic(CharacteristicIds::CritPower);
}

Ref<SceneObject> SourceData::SourceObject() const {
    return SourceHealth ? SourceHealth->object : nullptr;
}

Ref<Modificators> SourceData::Modificators() const {
    return SourceHealth ? SourceHealth->modificators : nullptr;
}

}  // namespace brimhold
