/*
 * Drives a unit through None, Idle and Battle. Reports from the target search reach
 * OnTargetReport, which lets the subclass take or drop the target and then switches the state; a
 * hit taken outside a fight only names a main target to that search. SetState sets up the
 * listeners on its first call and runs the entry step of the new state, which sets the search mode
 * and starts or stops the after-battle behaviour. An action animation suspends the unit's own
 * animation events and holds back the walk home until it stops.
 */
#include "battle/units/combat/BattleUnitBase.h"

#include "battle/spells/casting/SpellCaster.h"
#include "battle/units/animation/AnimationEventsHandler.h"
#include "battle/units/animation/AnimatorHolder.h"
#include "battle/units/movement/AfterBattleBehaviourGoToStartPosition.h"
#include "battle/units/movement/MoveBase.h"
#include "battle/units/movement/Turning.h"
#include "battle/units/stats/Characteristics.h"
#include "battle/units/stats/SourceIdManager.h"
#include "battle/units/stats/UnitRecord.h"
#include "battle/units/targeting/SearchTarget.h"
#include "battle/units/vitals/Health.h"
#include "data/records/UnitRecords.h"

namespace brimhold {
namespace {

constexpr float RevengeTime = 4;

}  // namespace

ENGINE_OPERATIONS(BattleUnitBase, SetState)

bool BattleUnitBase::IsInBattle(Ref<SceneObject> unit) {
    const Ref<BattleUnitBase> brain = unit->Get<BattleUnitBase>();
    return brain && brain->currentUnitState == BattleUnitState::Battle;
}

void BattleUnitBase::OnCreate() {
    health = object->Get<Health>();
    characteristics = object->Get<Characteristics>();
    searchTarget = object->GetInChildren<SearchTarget>(Include::Inactive);
    if (!spellCaster) spellCaster = object->GetInChildren<SpellCaster>();
    move = object->Get<MoveBase>();
    animatorHolder = object->Get<AnimatorHolder>();
    afterBattleBehaviour = object->Get<AfterBattleBehaviourBase>();
}

void BattleUnitBase::Initialization() {
    // The flag goes up before the work starts, so a repeated or nested call returns here and no
    // listener is added twice.
    if (std::exchange(initialized, true)) return;

    health->OnDeath.Add(this, [this] { SetState(BattleUnitState::None); });
    health->OnChangeHealth.Add(this, &BattleUnitBase::OnHit);
    ListenToAnimation();
    animatorHolder->OnEventHandlerReset.Add(this, &BattleUnitBase::ListenToAnimation);
    UpdateCharacteristics();
    characteristics->OnUpdate.Add(this, &BattleUnitBase::UpdateCharacteristics);
    searchTarget->Initialization([this](Ref<Health> target) { OnTargetReport(target); });
    if (afterBattleBehaviour) {
        afterBattleBehaviour->OnStartWork.Add(this, &BattleUnitBase::OnStartAfterBattle);
        afterBattleBehaviour->OnEndWork.Add(this, &BattleUnitBase::OnEndAfterBattle);
    }

    attackEffectSourceData = {SourceIdManager::RegisterNewSource("AutoAttackEffect_"), health};
    // Must be read before IsCaster is asked on the next line, since that tests this very field.
    attackSpellId = UnitRecord<AutoAttackSpellComponent>(object).SpellId;
    if (IsCaster()) spellAttackSourceData = {SourceIdManager::RegisterNewSource("UnitAutoAttack_"), health};
}

void BattleUnitBase::UpdateCharacteristics() {
    animatorHolder->SetAttackSpeed(characteristics->GetCharacteristic(CharacteristicIds::AttackSpeed));
    // The spell source keeps a power of its own, so it is refreshed whenever the characteristics
    // change. The source for weapon effects is refreshed at each hit instead, in AutoAttack::Hit.
    spellAttackSourceData.UpdatePower();
}

void BattleUnitBase::SetBattleSide(HealthType side) {
    health->SetHealthType(side);
    searchTarget->SetTargetsType({side == HealthType::Ally ? HealthType::Enemy : HealthType::Ally});
    // A pooled summon may have fought for the other side before.
    attackEffectSourceData.HealthType = spellAttackSourceData.HealthType = side;
}

AutoAttack BattleUnitBase::GetAutoAttackDamage() const {
    const auto& record = UnitRecord<AutoAttackDamageComponent>(object);
    const auto base = static_cast<float>(record.Damage);
    const float power = characteristics->GetCharacteristic(CharacteristicIds::Power);
    // Power is a percentage on top of the base: a damage of 20 at power 50 gives 20 + 20 * 50 /
    // 100 = 30, and power 0 leaves 20.
    return {base + base * power / 100, record.DamageType, record.AttackEffect};
}

void BattleUnitBase::SetState(BattleUnitState state) {
    Initialization();
    // The field changes before the entry step runs, so a callback raised during that step, such as
    // OnEndAfterBattle, already reads the new state. The old one is kept for EnterIdle and for the
    // change test below.
    const BattleUnitState previous = std::exchange(currentUnitState, state);
    switch (state) {
        case BattleUnitState::None: EnterNone(); break;
        case BattleUnitState::Idle: EnterIdle(previous); break;
        case BattleUnitState::Battle: EnterBattle(); break;
    }
    if (state != previous) OnSetState.Raise(state);
}

void BattleUnitBase::EnterNone() {
    if (afterBattleBehaviour) afterBattleBehaviour->StopWork();
    searchTarget->SetState(SearchTargetState::None);
    StopWork();
}

void BattleUnitBase::EnterIdle(BattleUnitState previous) {
    searchTarget->SetState(SearchTargetState::Search);
    // Only a unit that leaves a fight goes on to its after-battle behaviour. Entering Idle from
    // Idle, as OnEndAfterBattle does, stops here with the search switched on again.
    if (previous != BattleUnitState::Battle || !afterBattleBehaviour) return;
    // A unit that walks home looks for nobody on the way; other after-battle behaviours keep
    // searching. During an action animation the start is left to OnStopActionAnimation.
    if (WalkHome()) searchTarget->SetState(SearchTargetState::None);
    if (!isActionAnimationNow) afterBattleBehaviour->StartWork();
}

void BattleUnitBase::EnterBattle() {
    // Takes back the immortality that OnStartAfterBattle may have given.
    health->SetImmortal(false);
    if (afterBattleBehaviour) afterBattleBehaviour->StopWork();
    PutOnLeash();
    searchTarget->SetState(SearchTargetState::ActiveSearch);
}

void BattleUnitBase::OnTargetReport(Ref<Health> target) {
    OnFindTarget(target);
    const bool isInBattle = currentUnitState == BattleUnitState::Battle;
    if (isInBattle && !target) SetState(BattleUnitState::Idle);
    if (!isInBattle && target) SetState(BattleUnitState::Battle);
}

void BattleUnitBase::OnHit(float change, Ref<SceneObject>, Ref<SceneObject> source) {
    // Healing, damage without a source and hits during a fight change nothing, so a unit that has
    // a target is not drawn away by each new attacker.
    if (change < 0 && currentUnitState != BattleUnitState::Battle && source) SetMainTarget(source->Get<Health>());
}

void BattleUnitBase::SetMainTarget(Ref<Health> target) {
    searchTarget->SetMainTarget(target, RevengeTime, true);
}

void BattleUnitBase::OnStartActionAnimation() {
    // Not merely ignored: the "Hit" that ends an action must not also count as one of the unit's own.
    if (const auto handler = animatorHolder->AnimationEventHandler()) {
        handler->OnEvent.Remove(this, &BattleUnitBase::OnAnimationEventCheck);
    }
    isActionAnimationNow = true;
    if (afterBattleBehaviour) afterBattleBehaviour->StopWork();
    OnActionAnimationState.Raise(true);
}

void BattleUnitBase::OnStopActionAnimation() {
    ListenToAnimation();
    isActionAnimationNow = false;
    if (afterBattleBehaviour) afterBattleBehaviour->StopWork();
    // If the fight ended while the action ran, EnterIdle held the walk back, and it starts now. If
    // the fight goes on, the leash is put on again, because the behaviour was stopped for the
    // action.
    if (const auto walkHome = WalkHome(); walkHome && currentUnitState == BattleUnitState::Idle) {
        walkHome->StartWork();
    } else if (currentUnitState == BattleUnitState::Battle) {
        PutOnLeash();
    }
    OnActionAnimationState.Raise(false);
}

void BattleUnitBase::ListenToAnimation() {
    if (const auto handler = animatorHolder->AnimationEventHandler()) {
        // Runs at initialisation, at each handler reset and after each action, so the same handler
        // may come by again; a second entry would make one "Hit" count twice.
        handler->OnEvent.AddUnique(this, &BattleUnitBase::OnAnimationEventCheck);
    }
}

void BattleUnitBase::OnAnimationEventCheck(const std::string& eventName) {
    // A handler reset in the middle of an action adds the listener again, so its removal at the
    // start is not enough and the flag is tested too.
    if (!isActionAnimationNow) OnAnimationEvent(eventName);
}

void BattleUnitBase::OnStartAfterBattle() {
    searchTarget->ClearMainTarget();
    health->SetImmortal(true);
}

void BattleUnitBase::OnEndAfterBattle() {
    health->SetImmortal(false);
    // A walk home that is cut short by a new fight must leave that fight alone.
    if (currentUnitState == BattleUnitState::Idle) SetState(BattleUnitState::Idle);
}

Ref<AfterBattleBehaviourGoToStartPosition> BattleUnitBase::WalkHome() const {
    return afterBattleBehaviour.As<AfterBattleBehaviourGoToStartPosition>();
}

void BattleUnitBase::PutOnLeash() {
    if (const auto walkHome = WalkHome()) walkHome->StartCheckDistanceFromStartPoint([this] { OnStrayedTooFar(); });
}

void BattleUnitBase::OnStrayedTooFar() {
    SetState(BattleUnitState::Idle);
    searchTarget->SetState(SearchTargetState::None);
    // The target is dropped directly, not through OnTargetReport, because the state has been
    // changed already.
    OnFindTarget(nullptr);
}

void BattleUnitBase::StopWork() {
    if (move) move->Stop();
    CurrentTargetHealth = nullptr;
}

bool BattleUnitBase::ChangeTarget(Ref<Health> target) {
    if (std::exchange(CurrentTargetHealth, target) == target) return false;
    // Stops for a new target only. When the target is dropped by OnStrayedTooFar, the walk home
    // may have begun already, and a stop here could cut it short.
    if (target) Halt();
    return true;
}

float BattleUnitBase::DistanceToTarget() const {
    // Needs a current target, as do ChaseTarget and FaceTarget; callers check for one first.
    // ChaseTarget needs a mover as well.
    return Distance(transform->Position(), CurrentTargetHealth->transform->Position());
}

void BattleUnitBase::ChaseTarget() {
    move->MoveTo(CurrentTargetHealth->transform, true);
}

void BattleUnitBase::FaceTarget() {
    TurnTowards(*transform, CurrentTargetHealth->transform->Position());
}

bool BattleUnitBase::Halt() {
    if (!move || !move->IsMoveNow()) return false;
    move->Stop();
    return true;
}

}  // namespace brimhold
