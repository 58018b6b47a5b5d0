/*
 * Keeps one side of a brawl at strength. A routine started in OnStart wakes once per interval and
 * sends a single fighter if fewer than `size` are alive. SendFighter counts the newcomer in and
 * its death listener counts it out, which is how the routine learns that a place is free.
 */
#include "devtools/arena/ArenaTeam.h"

#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/combat/SpawnedUnit.h"
#include "battle/units/movement/MoveBase.h"
#include "battle/units/vitals/Health.h"
#include "data/pool/PrefabsManager.h"
#include "data/records/UnitRecords.h"

namespace brimhold {

ENGINE_REGISTER(ArenaTeam)

Routine ArenaTeam::Reinforce() {
    while (true) {
        if (alive < size) SendFighter();
        co_await Seconds(interval);
    }
}

void ArenaTeam::SendFighter() {
    // The count of lives is also the cursor: with 3 kinds, lives 0, 1, 2, 3 take kinds 0, 1, 2, 0.
    // The list needs at least one kind.
    const Ref<PrefabComponent> kind = kinds.at(livesBegun++ % kinds.size());
    const Ref<SpawnedUnit> unit = PrefabsManager::Instantiate(kind, transform)->object->Get<SpawnedUnit>();
    const Ref<Health> health = unit->health;

    ++alive;
    // A pooled unit may have served this team before. Its old listener would take the same death
    // off `alive` a second time.
    health->OnDeath.RemoveAll(this);
    health->OnDeath.Add(this, [this] { --alive; });
    unit->unitBase->OnSetState.RemoveAll(this);
    // Each return to Idle sends him on again, straight across, as he keeps his own x and takes
    // only z from the target.
    unit->unitBase->OnSetState.Add(this, [this, health](BattleUnitState state) {
        if (state != BattleUnitState::Idle) return;
        health->move->MoveTo({health->transform->Position().x, 0, marchTo->Position().z});
    });

    unit->transform->SetPosition(transform->Position() + Axis::Right * Random::Range(-width / 2, width / 2));
    unit->Activate({.UnitsPowerMultiplier = 1});
}

}  // namespace brimhold
