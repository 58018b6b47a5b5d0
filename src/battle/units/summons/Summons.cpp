/*
 * Keeps a master's summons in numbered slots and passes the master's fights on to them. A unit
 * enters through `AddUnit`, which gives it a slot, a state and perhaps a target, and leaves
 * through `OnUnitDeath`. The kill methods therefore only cause deaths and leave the bookkeeping to
 * that handler.
 */
#include "battle/units/summons/Summons.h"

#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/movement/MoveBase.h"
#include "battle/units/summons/SummonedUnit.h"
#include "battle/units/targeting/SearchTarget.h"
#include "battle/units/vitals/Health.h"
#include "data/pool/PrefabsManager.h"

namespace brimhold {
namespace {

/// How long a newcomer goes for its master's target.
constexpr float MasterTargetTime = 2;

/// Left and right by turns, counting from 1.
Vec3 SlotOffset(int number) {
    // Numbers 1 to 4 give (-1, 0, 0), (1, 0, 1), (-1, 0, 1) and (1, 0, 2), so the first stands
    // level with the master, and 2 and 3 share a row.
    const int row = number / 2;
    return {number % 2 == 1 ? -1 : 1, 0, row};
}

}  // namespace

ENGINE_REGISTER(Summons)
ENGINE_OPERATIONS(Summons, KillAllSummons, OnStartCutScene, MoveSummonsToMaster)

void Summons::OnCreate() {
    battleUnit = object->Get<BattleUnitBase>();
    if (battleUnit) battleUnit->OnSetState.Add(this, &Summons::OnMasterState);
}

Ref<Health> Summons::MasterHealth() const {
    return object->Get<Health>();
}

bool Summons::IsPlayer() const {
    const Ref<Health> master = MasterHealth();
    return master && master->IsPlayer;
}

void Summons::AddUnit(Ref<SummonedUnit> unit) {
    if (AddUnique(units, unit)) {
        unit->health->OnDeath.AddUnique(this, &Summons::OnUnitDeath);
        unit->OnTeleportToMaster.AddUnique(this, &Summons::OnUnitTeleport);
    } else {
        Log::Error("SomethingWrong");
    }
    // The slot has to exist before `SetState`, which measures the distance to it and would take
    // the zero point for a unit without one.
    UpdateUnitsOffsets();
    unit->SetState(SummonUnitState::FollowMaster);
    if (BattleUnitBase::IsInBattle(object)) {
        // With `true`, an enemy in the unit's own range goes before the master's target.
        unit->BattleUnit->searchTarget->SetMainTarget(battleUnit->CurrentTargetHealth, MasterTargetTime, true);
    }
    OnAddSummon.Raise(unit);
    OnSummonTeleportToMaster.Raise(unit);
}

void Summons::UpdateUnitsOffsets() {
    unitsOffsets.clear();
    int number = 0;
    for (const Ref<SummonedUnit>& unit : PresentUnits()) {
        if (unit->move) unit->move->Stop();
        unitsOffsets[unit] = SlotOffset(++number);
    }
}

void Summons::OnMasterState(BattleUnitState state) {
    if (state != BattleUnitState::Battle) return;
    for (const Ref<SummonedUnit>& unit : PresentUnits()) {
        unit->BattleUnit->searchTarget->SetState(SearchTargetState::ActiveSearch);
    }
}

void Summons::OnUnitDeath(Ref<Health> dead) {
    const Ref<SummonedUnit> unit = dead->object->Get<SummonedUnit>();
    RemoveFirst(units, unit);
    unitsOffsets.erase(unit);
    // The object goes back to the pool and may serve another master next, so it mustn't keep this
    // one's handlers.
    dead->OnDeath.Remove(this, &Summons::OnUnitDeath);
    unit->OnTeleportToMaster.Remove(this, &Summons::OnUnitTeleport);
    // A player's summons close ranks: when the first of three dies, the others become 1 and 2.
    // Other masters' summons keep their slots until the next `AddUnit`.
    if (IsPlayer()) UpdateUnitsOffsets();
    PrefabsManager::Destroy(unit->object);
}

void Summons::RemoveUnitsByEffectId(const std::string& effectId) {
    for (const Ref<SummonedUnit>& unit : PresentUnits()) {
        if (unit && unit->Source().SourceId == effectId) unit->health->Death();
    }
}

void Summons::KillAllSummons() {
    for (const Ref<SummonedUnit>& unit : PresentUnits()) {
        if (unit) unit->health->Death();
    }
}

void Summons::MoveSummonsToMaster() {
    // Unlike `CheckTeleport`, this moves units that are near as well and raises no event.
    for (const Ref<SummonedUnit>& unit : PresentUnits()) unit->TeleportTo(GetPositionByMaster(unit));
}

Vec3 Summons::GetPositionByMaster(Ref<SummonedUnit> unit) const {
    const Vec3* offset = unitsOffsets.Find(unit);
    return offset ? transform->Position() + *offset : Vec3{};
}

std::vector<Ref<SummonedUnit>> Summons::PresentUnits() {
    std::erase_if(units, [](const Ref<SummonedUnit>& unit) { return !unit; });
    return units;
}

}  // namespace brimhold
