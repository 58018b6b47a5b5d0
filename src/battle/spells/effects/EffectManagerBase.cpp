/*
 * Picks the manager that carries out an effect type, and gives managers their shared helpers:
 * building the effect, working out which side it is meant for and filtering targets by that side.
 * Managers are constants shared by all effects, so anything that belongs to one effect must live
 * in the Effect itself.
 */
#include "battle/spells/effects/EffectManagerBase.h"

#include "battle/spells/effects/types/CharactersticChangeEffect.h"
#include "battle/spells/effects/types/DamageEffect.h"
#include "battle/spells/effects/types/EarthquakeEffect.h"
#include "battle/spells/effects/types/HealEffect.h"
#include "battle/spells/effects/types/ManaEffect.h"
#include "battle/spells/effects/types/PushEffect.h"
#include "battle/spells/effects/types/ShieldEffect.h"
#include "battle/spells/effects/types/SummonEffect.h"
#include "battle/spells/effects/types/VampirismEffect.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {

namespace {

// One constant per manager type, alive for the whole program, so the pointers from For never
// dangle. An unlisted type gives null, which callers must expect.
template <class Manager>
constexpr Manager Shared{};

}  // namespace

const EffectManagerBase* EffectManagerBase::For(EffectType type) {
    switch (type) {
        case EffectType::Damage: return &Shared<DamageEffect>;
        case EffectType::Heal: return &Shared<HealEffect>;
        case EffectType::ManaRestore: return &Shared<ManaEffect>;
        case EffectType::CharacteristicChange: return &Shared<CharactersticChangeEffect>;
        case EffectType::Summon: return &Shared<SummonEffect>;
        case EffectType::Vampirism: return &Shared<VampirismEffect>;
        case EffectType::Shield: return &Shared<ShieldEffect>;
        case EffectType::Earthquake: return &Shared<EarthquakeEffect>;
        case EffectType::Push: return &Shared<PushEffect>;
        default: return nullptr;
    }
}

HealthType EffectManagerBase::GetCorrectHealthType(HealthType casterHealthType, HealthType spellTargetHealthType) {
    // Sides in spell data are written from the point of view of the player's side. For an Enemy
    // caster they swap: Ally becomes Enemy, and Enemy becomes Ally. All stays All, and any other
    // caster gets the side unchanged.
    if (casterHealthType != HealthType::Enemy || spellTargetHealthType == HealthType::All) return spellTargetHealthType;
    return spellTargetHealthType == HealthType::Ally ? HealthType::Enemy : HealthType::Ally;
}

std::shared_ptr<Effect> EffectManagerBase::CreateEffect(const EffectApplication& application) const {
    return std::make_shared<Effect>(application);
}

// The list is taken by value, so the caller's own stays whole, and the order of those kept does
// not change. Each pair must have a health, as it is read without a check.
std::vector<TargetPair> EffectManagerBase::GetTarget(HealthType side, std::vector<TargetPair> availableTargets) const {
    std::erase_if(availableTargets, [side](const TargetPair& target) {
        const HealthType own = target.health->HealthType;
        // All still leaves out units whose side is None. Any other side must match exactly.
        return side == HealthType::All ? own == HealthType::None : own != side;
    });
    return availableTargets;
}

}  // namespace brimhold
