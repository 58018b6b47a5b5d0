/*
 * Steps a melee unit each frame between chasing and attacking, by the gap between its body and the
 * target's. A new target from the search starts a chase, and losing it leads to Idle. In Attack a
 * weapon fighter deals its damage when the animation reports "Hit", while a caster starts its
 * spell from the frame update and ignores that event. The updates rest during an action animation.
 */
#include "battle/units/combat/MeleUnit.h"

#include "battle/spells/casting/SpellCaster.h"
#include "battle/units/animation/AnimatorHolder.h"
#include "battle/units/movement/HeightMoveMechanic.h"
#include "battle/units/movement/MoveBase.h"
#include "battle/units/vitals/Health.h"
#include "services/sound/SoundManager.h"

namespace brimhold {
namespace {

// Gaps between the two bodies.
constexpr float AttackGap = 1;
constexpr float StandingGap = 0.5f;

constexpr float SoundVolume = 0.8f;
constexpr float HitSoundCooldown = 0.4f;

}  // namespace

ENGINE_REGISTER(MeleUnit)

void MeleUnit::OnUpdate() {
    if (IsActionAnimationNow()) return;
    if (currentState == MeleUnitState::Chase) UpdateChase();
    // Tested after the chase and not as its alternative, so a unit that comes within reach makes
    // its first attack step in the same frame.
    if (currentState == MeleUnitState::Attack) UpdateAttack();
}

void MeleUnit::UpdateChase() {
    if (!CurrentTargetHealth) {
        SetState(MeleUnitState::Idle);
    } else if (CheckDistance() != Reach::TooFar) {
        SetState(MeleUnitState::Attack);
    } else if (move && !move->IsMoveNow()) {
        const Vec3 position = CurrentTargetHealth->transform->Position();
        // No chase is ordered while the height mechanic claims the target's position.
        if (!heightMoveMechanic || !heightMoveMechanic->NeedUseHeightMechanic(position)) ChaseTarget();
    }
}

void MeleUnit::UpdateAttack() {
    const Reach reach = CheckDistance();
    if (reach == Reach::TooFar) {
        SetState(MeleUnitState::Chase);
        return;
    }
    if (reach == Reach::Standing) Halt();
    FaceTarget();
    if (IsCaster() && !spellCaster->CurrentSpellCast()) {
        spellCaster->StartCastSpellWithAnimation(attackSpellId, spellAttackSourceData, {}, {.ignoreMana = true});
    }
}

void MeleUnit::OnFindTarget(Ref<Health> target) {
    if (ChangeTarget(target)) SetState(target ? MeleUnitState::Chase : MeleUnitState::Idle);
}

void MeleUnit::SetState(MeleUnitState state) {
    currentState = state;
    // A caster leaves this flag alone, as its attack is animated through the cast.
    if (!IsCaster()) animatorHolder->SetBool("Attack", state == MeleUnitState::Attack);
    animatorHolder->SetBool("Idle", state == MeleUnitState::Idle);
    OnMeleeUnitSetState.Raise(state);
}

MeleUnit::Reach MeleUnit::CheckDistance() const {
    if (!CurrentTargetHealth) return Reach::TooFar;
    // Measured between the edges of the bodies. With both widths 1, centres 1.8 apart leave a gap
    // of 0.8: the unit strikes while it walks on. At 1.4 the gap is 0.4 and it stands. With
    // onlyStayAttack set, 0.8 still counts as too far.
    const float gap = DistanceToTarget() - health->UnitWidth / 2 - CurrentTargetHealth->UnitWidth / 2;
    if (gap < StandingGap) return Reach::Standing;
    return gap < AttackGap && !onlyStayAttack ? Reach::Walking : Reach::TooFar;
}

void MeleUnit::OnAnimationEvent(const std::string& eventName) {
    if (currentState != MeleUnitState::Attack) return;
    if (eventName == "StartHit") SoundManager::PlayVariedSound(beginAttackSound, {.volume = SoundVolume});
    if (eventName == "Hit" && !IsCaster()) AttackTarget();
}

void MeleUnit::AttackTarget() {
    if (CurrentTargetHealth) GetAutoAttackDamage().Hit(CurrentTargetHealth, attackEffectSourceData);
    SoundManager::PlayVariedSound(hitSound, {.volume = SoundVolume, .cooldawn = HitSoundCooldown});
}

}  // namespace brimhold
