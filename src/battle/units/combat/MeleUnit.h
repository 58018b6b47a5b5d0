#pragma once

#include "battle/units/combat/BattleUnitBase.h"

namespace brimhold {

/// A unit that fights at arm's length. It chases its target and lands a blow on each "Hit" of its attack animation, or
/// casts its attack spell there if it has one.
class MeleUnit : public BattleUnitBase {
public:
    enum class MeleUnitState { Idle, Chase, Attack };

    /// Raised also when the state stays the same.
    Event<MeleUnitState> OnMeleeUnitSetState;

    MeleUnitState CurrentState() const { return currentState; }
    using BattleUnitBase::SetState;
    void SetState(MeleUnitState state);

private:
    enum class Reach {
        TooFar,
        /// Close enough to strike while still closing in.
        Walking,
        Standing,
    };

    void OnUpdate() override;
    void OnAnimationEvent(const std::string& eventName) override;
    void OnFindTarget(Ref<Health> target) override;

    void UpdateChase();
    void UpdateAttack();
    Reach CheckDistance() const;
    void AttackTarget();

    bool onlyStayAttack = false;
    std::string beginAttackSound;
    std::string hitSound = "Hit";

    MeleUnitState currentState = MeleUnitState::Idle;

    ENGINE_COMPONENT(MeleUnit, BattleUnitBase, (onlyStayAttack, beginAttackSound, hitSound))
};

}  // namespace brimhold
