/*
 * Maps an attack type to the strategy that delivers it, and tells strategies where a release
 * starts. Each strategy is one constant shared by all casters, which works because it keeps
 * nothing between casts; whatever it needs arrives in the SpellRelease.
 */
#include "battle/spells/casting/strategies/SpellCasterBase.h"

#include "battle/spells/casting/SpellCaster.h"
#include "battle/spells/casting/strategies/SpellCasterAura.h"
#include "battle/spells/casting/strategies/SpellCasterBounce.h"
#include "battle/spells/casting/strategies/SpellCasterMultiTarget.h"
#include "battle/spells/casting/strategies/SpellCasterNone.h"
#include "battle/spells/casting/strategies/SpellCasterSingle.h"
#include "battle/spells/casting/strategies/SpellCasterZone.h"

namespace brimhold {

namespace {

// One constant per strategy type, alive for the whole program, so the pointers that For returns
// stay valid and are not the caller's to delete.
template <class Strategy>
constexpr Strategy Shared{};

}  // namespace

Vec3 SpellRelease::StartPoint() const {
    return caster.SpellStartTransform()->Position();
}

const SpellCasterBase* SpellCasterBase::For(SpellAttackType attackType) {
    switch (attackType) {
        case SpellAttackType::None: return &Shared<SpellCasterNone>;
        case SpellAttackType::Single: return &Shared<SpellCasterSingle>;
        case SpellAttackType::Bounce: return &Shared<SpellCasterBounce>;
        case SpellAttackType::MultiTarget: return &Shared<SpellCasterMultiTarget>;
        case SpellAttackType::Aura: return &Shared<SpellCasterAura>;
        case SpellAttackType::Zone: return &Shared<SpellCasterZone>;
        default: return nullptr;
    }
}

}  // namespace brimhold
