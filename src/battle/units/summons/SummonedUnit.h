#pragma once

#include "battle/units/stats/SourceData.h"
#include "core/Prelude.h"

namespace brimhold {

class BattleUnitBase;
class MoveBase;
class Summons;

enum class SummonUnitState { None, FollowMaster, Patrol };

/// A fighter that a spell has called up. It is as strong as its master, keeps to its slot while it is not fighting,
/// breaks off a fight that leads too far away, and teleports back when it is left behind.
class SummonedUnit : public Component {
public:
    Event<Ref<SummonedUnit>> OnTeleportToMaster;

    Ref<BattleUnitBase> BattleUnit;
    Ref<Health> health;
    /// May be empty.
    Ref<MoveBase> move;

    /// Begins a life. `source` carries the id of the summoning effect and the master's health.
    void Initialization(const SourceData& source, Ref<Summons> master);
    const SourceData& Source() const { return sourceData; }

    void SetState(SummonUnitState state);
    void TeleportTo(Vec3 position);

private:
    void OnCreate() override;
    void Revive();
    void TakeMasterStrength();
    Routine Follow();
    void CheckFollow();
    void CheckTeleport();
    bool IsTooFarFrom(Vec3 point) const;

    float maxDistanceFromMaster = 10;
    /// Keeps to its slot even while it fights.
    bool alwaysFollowMaster = false;

    SummonUnitState currentState = SummonUnitState::None;
    Ref<Summons> summons;
    SourceData sourceData;
    /// The point that it keeps within `moveRange` of.
    Vec3 needPosition;
    float moveRange = 1;
    RoutineHandle following;

    ENGINE_COMPONENT(SummonedUnit, Component, (maxDistanceFromMaster, alwaysFollowMaster))
};

}  // namespace brimhold
