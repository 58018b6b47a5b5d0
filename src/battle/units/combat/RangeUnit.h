#pragma once

#include "battle/units/combat/BattleUnitBase.h"

namespace brimhold {

class PrefabComponent;

/// A unit that shoots from a distance. "TakeArrow" in its animation puts an arrow in its hand, and "Hit" lets it fly,
/// or casts the unit's attack spell if it has one.
class RangeUnit : public BattleUnitBase {
public:
    enum class RangeUnitState { Idle, Chase, Attack };

    SceneEvent<> OnShot;

    RangeUnitState CurrentState() const { return currentState; }
    using BattleUnitBase::SetState;
    void SetState(RangeUnitState state);
    void OnStartActionAnimation() override;

    /// Shows or hides the arrow in its hand.
    void ArrowState(bool shown);
    void EnableBowView() { ShowBow(true); }
    void DisableBowView() { ShowBow(false); }

private:
    void OnUpdate() override;
    void OnAnimationEvent(const std::string& eventName) override;
    void OnFindTarget(Ref<Health> target) override;
    void StopWork() override;

    void UpdateChase();
    void UpdateAttack();
    bool CheckDistance() const;
    void Shoot();
    void ReleaseArrow();
    void ShowBow(bool shown);

    /// From centre to centre.
    float range = 0;
    bool canMoveAndAttack = false;
    Ref<SceneObject> bow;
    /// The one in its hand, from which the flying ones start.
    Ref<SceneObject> arrow;
    Ref<PrefabComponent> arrowPrefab;

    RangeUnitState currentState = RangeUnitState::Idle;

    ENGINE_COMPONENT(RangeUnit, BattleUnitBase, (range, canMoveAndAttack, bow, arrow, arrowPrefab, OnShot))
};

}  // namespace brimhold
