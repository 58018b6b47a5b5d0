/*
 * Starts a given spell, or tries the unit's spells in shuffled order, and then reports to the
 * script. A cast still running when the start call returns is reported later by OnEndAnimation;
 * any other outcome is reported at once. The awaitsAnimation flag joins the two halves and tells
 * whether an animation's end belongs to this action.
 */
#include "battle/units/script/CastSpellUnitBattleBehaviourAction.h"

#include "battle/spells/casting/SpellCaster.h"
#include "battle/units/script/UnitBattleBehaviour.h"

namespace brimhold {

ENGINE_REGISTER(CastSpellUnitBattleBehaviourAction)

void CastSpellUnitBattleBehaviourAction::DoAction() {
    const Ref<SpellCaster> caster = unitBattleBehaviour->spellCaster;
    if (!caster || caster->CurrentSpellCast() || unitBattleBehaviour->SpellIdToSourceData.empty()) {
        Log::Error("Something wrong");
        Report(false);
        return;
    }

    const bool started = RollChance() && (RandomSpell ? StartAnySpell() : StartSpell(SpellId));
    // A spell without an animation has been released by now.
    awaitsAnimation = started && caster->CurrentSpellCast();
    if (awaitsAnimation) {
        // The subscription outlives the cast, so OnEndAnimation relies on awaitsAnimation to
        // ignore the ends of later casts.
        caster->OnEndAnimation.AddUnique(this, &CastSpellUnitBattleBehaviourAction::OnEndAnimation);
    } else {
        Report(started);
    }
}

void CastSpellUnitBattleBehaviourAction::StopAction() {
    // Cleared first, so that an animation end raised from within StopCasting cannot be reported as
    // a success.
    awaitsAnimation = false;
    if (const Ref<SpellCaster> caster = unitBattleBehaviour->spellCaster) caster->StopCasting();
}

bool CastSpellUnitBattleBehaviourAction::StartAnySpell() {
    std::vector<int> spells = SpellIdsOf(unitBattleBehaviour->SpellIdToSourceData);
    Random::Shuffle(spells);
    // Stops at the first spell that starts, so no spell is tried twice.
    return std::ranges::any_of(spells, [this](int spellId) { return StartSpell(spellId); });
}

bool CastSpellUnitBattleBehaviourAction::StartSpell(int spellId) {
    const SourceData* source = unitBattleBehaviour->SpellIdToSourceData.Find(spellId);
    if (!source) {
        Log::Error("Missing spell {}", spellId);
        return false;
    }
    return StartSkill(*unitBattleBehaviour->spellCaster, spellId, *source,
                      {.ignoreCooldown = ignoreCooldown, .ignoreMana = ignoreManaCost});
}

void CastSpellUnitBattleBehaviourAction::OnEndAnimation() {
    if (std::exchange(awaitsAnimation, false)) Report(true);
}

}  // namespace brimhold
