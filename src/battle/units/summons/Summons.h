#pragma once

#include <string>
#include <vector>

#include "battle/units/combat/BattleUnitState.h"
#include "core/Prelude.h"

namespace brimhold {

class BattleUnitBase;
class Health;
class SummonedUnit;

/// A master's living summons. It gives each a slot in two files beside the master, rouses them when the master starts
/// to fight, and returns them to the pool when they die.
class Summons : public Component {
public:
    Event<Ref<SummonedUnit>> OnAddSummon;
    /// Raised when a summon joins, too.
    Event<Ref<SummonedUnit>> OnSummonTeleportToMaster;

    const std::vector<Ref<SummonedUnit>>& Units() const { return units; }
    Ref<Health> MasterHealth() const;
    bool IsPlayer() const;

    /// For a unit that has had its `Initialization`.
    void AddUnit(Ref<SummonedUnit> unit);
    /// Kills those that the effect summoned.
    void RemoveUnitsByEffectId(const std::string& effectId);
    void KillAllSummons();
    void OnStartCutScene() { KillAllSummons(); }
    void MoveSummonsToMaster();

    // Both are zero for a unit that has no slot here.
    Vec3 GetPositionByMasterOffset(Ref<SummonedUnit> unit) const { return unitsOffsets.ValueOr(unit); }
    Vec3 GetPositionByMaster(Ref<SummonedUnit> unit) const;

private:
    void OnCreate() override;
    void OnMasterState(BattleUnitState state);
    void OnUnitDeath(Ref<Health> dead);
    void OnUnitTeleport(Ref<SummonedUnit> unit) { OnSummonTeleportToMaster.Raise(unit); }
    void UpdateUnitsOffsets();
    /// A copy, because a death changes the list; those that went with their scene are dropped first.
    std::vector<Ref<SummonedUnit>> PresentUnits();

    std::vector<Ref<SummonedUnit>> units;
    OrderedMap<Ref<SummonedUnit>, Vec3> unitsOffsets;
    Ref<BattleUnitBase> battleUnit;

    ENGINE_COMPONENT(Summons, Component, ())
};

}  // namespace brimhold
