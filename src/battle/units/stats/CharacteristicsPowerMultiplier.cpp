/*
 * Turns a unit's multipliers into one source of boosts, worked out from the entity's default
 * boosts and not from the current stats, so that applying it again after a change of fields
 * doesn't compound.
 */
#include "battle/units/stats/CharacteristicsPowerMultiplier.h"

#include "battle/units/stats/Characteristics.h"

namespace brimhold {
namespace {

constexpr auto SourceId = "PowerMultiplier";

}  // namespace

ENGINE_REGISTER(CharacteristicsPowerMultiplier)

Ref<CharacteristicsPowerMultiplier> CharacteristicsPowerMultiplier::Of(Ref<SceneObject> unit) {
    const auto present = unit->Get<CharacteristicsPowerMultiplier>();
    return present ? present : unit->Add<CharacteristicsPowerMultiplier>();
}

bool CharacteristicsPowerMultiplier::IsCanMultiplied(int characteristicId) {
    return characteristicId == CharacteristicIds::MaxHealth || characteristicId == CharacteristicIds::Power;
}

void CharacteristicsPowerMultiplier::ApplyMultiplier() {
    const Ref<Characteristics> characteristics = object->Get<Characteristics>();
    const float extra = Multiplier - 1;
    // With `Multiplier` 1.5 and `AdditionalHealthMultiplierPerTier` 0.2, `extra` is 0.5 and
    // `extraHealth` is 0.5 * 1.3 = 0.65, so a base health of 200 gains 130.
    const float extraHealth = extra * (Multiplier * AdditionalHealthMultiplierPerTier + 1);

    Characteristics::Boosts boosts;
    for (const CharacteristicBoostValue& base : characteristics->DefaultBoosts()) {
        const int id = base.CharacteristicID;
        if (!IsCanMultiplied(id)) continue;
        // Power gains points whatever its base value, 50 in that example, because `SourceData`
        // divides the stat by 100.
        boosts.push_back({id, id == CharacteristicIds::Power ? extra * 100 : extraHealth * base.Value, 0});
    }
    if (ZoneNetWorthMultiplier != 0) boosts.push_back({CharacteristicIds::ZoneNetWorth, ZoneNetWorthMultiplier, 0});
    if (UnitZoneResourceCapacityMultiplier != 0) {
        boosts.push_back({CharacteristicIds::ResourceCoefficient, UnitZoneResourceCapacityMultiplier, 0});
    }
    characteristics->SetBoost(SourceId, boosts);
}

}  // namespace brimhold
