#pragma once

#include <string>

#include "battle/units/combat/AutoAttack.h"
#include "battle/units/combat/BattleUnitState.h"
#include "battle/units/stats/SourceData.h"
#include "core/Prelude.h"

namespace brimhold {

class AfterBattleBehaviourBase;
class AfterBattleBehaviourGoToStartPosition;
class AnimatorHolder;
class Characteristics;
class HeightMoveMechanic;
class MoveBase;
class SearchTarget;
class SpellCaster;

/// The fighting brain of a unit. It turns the reports of its target search into states, turns on whoever hits it while
/// idle, and hands over to the after-battle behaviour when a fight ends. Subclasses supply the attack itself.
class BattleUnitBase : public Component {
public:
    /// Raised on a change only.
    Event<BattleUnitState> OnSetState;
    Event<bool> OnActionAnimationState;

    // The unit's other components, known from creation on.
    Ref<Health> health;
    Ref<Characteristics> characteristics;
    Ref<SearchTarget> searchTarget;

    Ref<Health> CurrentTargetHealth;

    static bool IsInBattle(Ref<SceneObject> unit);

    /// Runs once, and by itself at the first `SetState`.
    void Initialization();
    bool Initialized() const { return initialized; }

    BattleUnitState CurrentUnitState() const { return currentUnitState; }
    /// Enters `state`, also when it is the present one.
    void SetState(BattleUnitState state);
    /// Puts the unit on a side, and against the other one.
    void SetBattleSide(HealthType side);
    /// Goes for `target` for a few seconds, unless somebody else is in range.
    void SetMainTarget(Ref<Health> target);

    AutoAttack GetAutoAttackDamage() const;
    bool CanAutoAttackDamage() const { return GetAutoAttackDamage().damage != 0; }
    /// Whether it attacks with a spell in place of a weapon.
    bool IsCaster() const { return attackSpellId != 0; }

    // Between these two a spell or a script has the unit's body, and its own attack rests.
    virtual void OnStartActionAnimation();
    void OnStopActionAnimation();
    bool IsActionAnimationNow() const { return isActionAnimationNow; }

protected:
    void OnCreate() override;

    virtual void OnAnimationEvent(const std::string& eventName) = 0;
    /// Takes the target, or drops the present one when given none.
    virtual void OnFindTarget(Ref<Health> target) = 0;
    /// Halts and forgets the target.
    virtual void StopWork();

    /// Makes `target` the current one; false when it is that already.
    bool ChangeTarget(Ref<Health> target);
    float DistanceToTarget() const;
    void ChaseTarget();
    void FaceTarget();
    /// Does nothing unless the unit has a mover and is moving. True when it stopped.
    bool Halt();

    /// Empty on a unit that stands fixed.
    Ref<MoveBase> move;
    Ref<AnimatorHolder> animatorHolder;
    Ref<HeightMoveMechanic> heightMoveMechanic;
    Ref<SpellCaster> spellCaster;
    int attackSpellId = 0;
    SourceData spellAttackSourceData;
    SourceData attackEffectSourceData;

private:
    void UpdateCharacteristics();
    void ListenToAnimation();
    void OnAnimationEventCheck(const std::string& eventName);
    void OnTargetReport(Ref<Health> target);
    void OnHit(float change, Ref<SceneObject> self, Ref<SceneObject> source);

    void EnterNone();
    void EnterIdle(BattleUnitState previous);
    void EnterBattle();

    void OnStartAfterBattle();
    void OnEndAfterBattle();
    Ref<AfterBattleBehaviourGoToStartPosition> WalkHome() const;
    void PutOnLeash();
    void OnStrayedTooFar();

    Ref<AfterBattleBehaviourBase> afterBattleBehaviour;
    BattleUnitState currentUnitState = BattleUnitState::None;
    bool initialized = false;
    bool isActionAnimationNow = false;

    ENGINE_COMPONENT(BattleUnitBase, Component, (heightMoveMechanic, spellCaster))
};

}  // namespace brimhold
