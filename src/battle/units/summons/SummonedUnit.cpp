/*
 * Runs a summoned fighter from its call to its death. `Initialization` gives it a master, life and
 * strength, and starts a routine that looks twice a second whether it should walk, stop or leave a
 * fight. The routine does nothing while the state is `None`; `Summons::AddUnit` ends that once the
 * unit has a slot, and death brings it back.
 */
#include "battle/units/summons/SummonedUnit.h"

#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/feedback/UnitDeathAnimation.h"
#include "battle/units/movement/NavMeshMove.h"
#include "battle/units/stats/Characteristics.h"
#include "battle/units/stats/CharacteristicsPowerMultiplier.h"
#include "battle/units/summons/Summons.h"
#include "battle/units/targeting/SearchTarget.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {
namespace {

constexpr float CheckDelay = 0.5f;
constexpr float FirstStep = 0.1f;
constexpr float TightMoveRange = 0.5f;
constexpr float LooseMoveRange = 3;

}  // namespace

ENGINE_REGISTER(SummonedUnit)

void SummonedUnit::OnCreate() {
    BattleUnit = object->Get<BattleUnitBase>();
    move = object->Get<MoveBase>();
    health = object->Get<Health>();
    health->OnDeath.Add(this, [this] { SetState(SummonUnitState::None); });
    health->OnDeath.Add(&SearchTarget::RemoveTargetFromAvailable);
    health->OnDestroyHealth.Add(&SearchTarget::RemoveTargetFromAvailable);
    health->DieWhenParked();
}

void SummonedUnit::Initialization(const SourceData& source, Ref<Summons> master) {
    sourceData = source;
    summons = master;
    Revive();
    TakeMasterStrength();
    if (move) move->MoveTo(transform->Position() + transform->Forward() * FirstStep);
    // A reused unit may still have the loop of its last life, and two would steer it at once.
    following.Stop();
    following = StartRoutine(Follow());
    // Searches that work from the registry can only find a player's summon once it is listed
    // there.
    if (summons->IsPlayer()) SearchTarget::AddTargetToAvailable(health);
}

void SummonedUnit::Revive() {
    health->Revive();
    if (const auto walker = move.As<NavMeshMove>()) walker->EnableAgent();
    if (const auto deathAnimation = object->Get<UnitDeathAnimation>()) deathAnimation->OnRespawn();
}

void SummonedUnit::TakeMasterStrength() {
    const auto multiplier = CharacteristicsPowerMultiplier::Of(object);
    if (const Ref<Health> master = sourceData.SourceHealth) {
        // Without the tier bonus, health grows in step with the multiplier: 1.5 gives half as much
        // again.
        if (!master->IsPlayer) multiplier->AdditionalHealthMultiplierPerTier = 0;
        multiplier->ZoneNetWorthMultiplier =
            master->Characteristics()->GetCharacteristic(CharacteristicIds::ZoneNetWorth);
    } else {
        Log::Error("Something wrong");
    }
    multiplier->Multiplier = sourceData.Power;
    // `OnStart` may have applied the old values already, so the new ones need a call of their own.
    multiplier->ApplyMultiplier();
}

void SummonedUnit::SetState(SummonUnitState state) {
    currentState = state;
    if (state == SummonUnitState::None) {
        BattleUnit->SetState(BattleUnitState::None);
        return;
    }
    BattleUnit->SetState(BattleUnitState::Idle);
    CheckTeleport();
}

Routine SummonedUnit::Follow() {
    while (true) {
        co_await Seconds(CheckDelay);
        if (currentState != SummonUnitState::None && summons) CheckFollow();
    }
}

void SummonedUnit::CheckFollow() {
    if (BattleUnit->CurrentUnitState() == BattleUnitState::Battle && !alwaysFollowMaster) {
        // In a fight the distance is taken from the master and not from the slot: at 10.5 units,
        // with the default limit of 10, the unit breaks off.
        if (IsTooFarFrom(summons->transform->Position())) SetState(SummonUnitState::FollowMaster);
        return;
    }

    Vec3 offset;
    if (currentState == SummonUnitState::FollowMaster || alwaysFollowMaster) {
        CheckTeleport();
        needPosition = summons->transform->Position();
        offset = summons->GetPositionByMasterOffset(this);
        moveRange = alwaysFollowMaster ? TightMoveRange : LooseMoveRange;
    }
    if (!move) return;
    // With the loose range of 3, a unit 2.5 away from its slot counts as in place and stops; the
    // tight range of 0.5 would send it on.
    const bool isInPlace = Distance(transform->Position(), needPosition + offset) <= moveRange;
    if (!isInPlace && !move->IsMoveNow()) move->MoveTo(summons->transform, true, offset);
    if (isInPlace && move->IsMoveNow()) move->Stop();
}

void SummonedUnit::CheckTeleport() {
    if (!summons) return;
    const Vec3 slot = summons->GetPositionByMaster(this);
    if (!IsTooFarFrom(slot)) return;
    TeleportTo(slot);
    OnTeleportToMaster.Raise(this);
}

bool SummonedUnit::IsTooFarFrom(Vec3 point) const {
    return Distance(transform->Position(), point) > maxDistanceFromMaster;
}

void SummonedUnit::TeleportTo(Vec3 position) {
    const auto walker = move.As<NavMeshMove>();
    // The agent is off while the transform jumps, and starts again from the new place.
    if (walker) walker->DisableAgent();
    needPosition = position;
    transform->SetPosition(position);
    if (walker) walker->EnableAgent();
}

}  // namespace brimhold
