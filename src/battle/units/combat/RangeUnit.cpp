/*
 * Steps a ranged unit each frame between chasing and shooting, by the distance to its target.
 * Shots are timed by the animation: "TakeArrow" shows the arrow in the hand, and "Hit" hides it
 * and then shoots, by a pooled arrow that carries the attack or by a spell cast at the target.
 * State changes, action animations and the end of work hide the hand's arrow, so that none is left
 * over from a broken-off shot.
 */
#include "battle/units/combat/RangeUnit.h"

#include "battle/spells/casting/SpellCaster.h"
#include "battle/units/animation/AnimatorHolder.h"
#include "battle/units/arrows/AutoArrow.h"
#include "battle/units/movement/HeightMoveMechanic.h"
#include "battle/units/movement/MoveBase.h"
#include "battle/units/vitals/Health.h"
#include "data/pool/PrefabComponent.h"
#include "data/pool/PrefabsManager.h"
#include "services/sound/SoundManager.h"

namespace brimhold {
namespace {

/// How far beyond its range a unit that is already shooting follows a target that backs off.
constexpr float RangeSlack = 1.5f;

constexpr float BowVolume = 0.2f;
constexpr float BowPrepDelay = 0.2f;
constexpr float ReleaseVolume = 0.5f;

}  // namespace

ENGINE_REGISTER(RangeUnit)
ENGINE_OPERATIONS(RangeUnit, ArrowState, EnableBowView, DisableBowView)

void RangeUnit::OnUpdate() {
    if (IsActionAnimationNow()) return;
    if (currentState == RangeUnitState::Chase) UpdateChase();
    if (currentState == RangeUnitState::Attack) UpdateAttack();
}

void RangeUnit::UpdateChase() {
    if (!CurrentTargetHealth) {
        SetState(RangeUnitState::Idle);
    } else if (CheckDistance()) {
        SetState(RangeUnitState::Attack);
    } else if (move && !move->IsMoveNow()) {
        ChaseTarget();
    }
}

void RangeUnit::UpdateAttack() {
    if (!CheckDistance()) {
        SetState(RangeUnitState::Chase);
        return;
    }
    // Halt tells whether the unit was moving, so the arrow is hidden only when a walk was really
    // stopped, not in each frame of standing and drawing.
    if (!canMoveAndAttack && Halt()) ArrowState(false);
    FaceTarget();
}

void RangeUnit::OnFindTarget(Ref<Health> target) {
    if (ChangeTarget(target)) SetState(target ? RangeUnitState::Chase : RangeUnitState::Idle);
}

void RangeUnit::StopWork() {
    BattleUnitBase::StopWork();
    ArrowState(false);
}

void RangeUnit::OnStartActionAnimation() {
    BattleUnitBase::OnStartActionAnimation();
    ArrowState(false);
}

void RangeUnit::SetState(RangeUnitState state) {
    ArrowState(false);
    currentState = state;
    const bool isShooting = state == RangeUnitState::Attack;
    if (isShooting) Halt();
    // A unit with neither a spell nor damage never touches this flag, so it can be in Attack
    // without playing the shot.
    if (IsCaster() || CanAutoAttackDamage()) animatorHolder->SetBool("Shooting", isShooting);
    animatorHolder->SetBool("Idle", state == RangeUnitState::Idle);
}

bool RangeUnit::CheckDistance() const {
    // With a range of 10, shooting starts at 10 and goes on up to 11.5; past that the unit must
    // close to 10 again. A single limit would make it flicker between the two states at the edge.
    const float reach = currentState == RangeUnitState::Attack ? range + RangeSlack : range;
    return CurrentTargetHealth && DistanceToTarget() <= reach;
}

void RangeUnit::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "TakeArrow") {
        SoundManager::PlayVariedSound("BowPrep", {.volume = BowVolume, .delay = BowPrepDelay});
        ArrowState(true);
    } else if (eventName == "Hit") {
        SoundManager::PlayVariedSound("HitBandit", {.volume = ReleaseVolume});
        ArrowState(false);
        Shoot();
    }
}

void RangeUnit::Shoot() {
    // The target may be gone between the draw and the release.
    if (!CurrentTargetHealth) return;
    if (!IsCaster()) {
        ReleaseArrow();
    } else if (!CurrentTargetHealth->IsDeath()) {
        spellCaster->CastSpell(attackSpellId, spellAttackSourceData, SpellTarget(CurrentTargetHealth),
                               {.ignoreCooldown = true, .ignoreMana = true});
    }
    OnShot.Raise();
}

void RangeUnit::ReleaseArrow() {
    SoundManager::PlayVariedSound("BowFire", {.volume = BowVolume});
    const Ref<PrefabComponent> flying = PrefabsManager::Instantiate(arrowPrefab);
    if (!flying) return;

    // The hand's arrow has just been hidden, but its place still serves as the start; a unit
    // without one shoots from its own position.
    const Ref<Transform> start = arrow ? arrow->transform : transform;
    flying->transform->SetPosition(start->Position());
    flying->transform->SetRotation(start->Rotation());
    // The damage is worked out at release, so a change of the unit's power during the flight does
    // not alter it.
    flying->object->Get<AutoArrow>()->FlyToTarget(CurrentTargetHealth, GetAutoAttackDamage(), attackEffectSourceData);
}

void RangeUnit::ArrowState(bool shown) {
    if (arrow) arrow->SetActive(shown);
}

void RangeUnit::ShowBow(bool shown) {
    if (bow) bow->SetActive(shown);
}

}  // namespace brimhold
