/*
 * Runs a timed move for one cast: finishing, an outside stop and the unit's death all lead to
 * `StopAction`, whose enabled check lets `End` and the unsubscribing happen once.
 */
#include "battle/spells/actions/ActionBase.h"

#include "battle/units/vitals/Health.h"

namespace brimhold {

void ActionBase::StartAction(const SpellCast& cast, Ref<Health> health, Ref<SpellCaster> spellCaster, float speed,
                             std::function<void()> completeAction) {
    sourceHealth = health;
    caster = spellCaster;
    actionSpeed = speed;
    onComplete = std::move(completeAction);
    sourceHealth->OnDeath.Add(this, &ActionBase::StopAction);
    Begin(cast);
}

void ActionBase::Complete() {
    // If the callback kills the unit, the death event stops the action first and the call below
    // returns early.
    onComplete();
    StopAction();
}

void ActionBase::StopAction() {
    // It lingers, switched off, until the end of the frame.
    if (!IsEnabled()) return;
    SetEnabled(false);
    End();
    sourceHealth->OnDeath.Remove(this, &ActionBase::StopAction);
    Destroy(Ref<Component>(this));
}

}  // namespace brimhold
