/*
 * Drops a unit's own loot list and records which drops were released under the unit's unique id.
 * `DropLoot` writes that id into the source it passes to `DropManager`; the release event brings
 * the source back, and the handler adds the drop's id to the save. `CanDropLoot` reads the same
 * record, so a later death is checked against it.
 */
#include "battle/flow/loot/LocalUnitDropManager.h"

#include "battle/flow/loot/DropManager.h"
#include "save/SavedRecord.h"

namespace brimhold {
namespace {

struct UnitDropComponentSave {
    static constexpr std::string_view SaveKey = "UnitDropComponent";

    /// The ids of the released drops, by the unit's unique id.
    OrderedMap<std::string, std::vector<int>> UnitDrops;

    ENGINE_RECORD(UnitDropComponentSave, (UnitDrops))
};

struct State {
    SavedRecord<UnitDropComponentSave> save;
};
void OnDropRelease(const DropReleaseData& release);
// Starting the state adds the handler. For a unit with an id, `DropLoot` reads the state before it
// drops anything, so the handler is in place by then.
PerRun<State> state{[] { DropManager::OnDropRelease.Add(&OnDropRelease); }};

void OnDropRelease(const DropReleaseData& release) {
    const DropLootSourceData& source = release.DropSourceData;
    // The event also carries other sources' releases, and a unit without an id has no key to be
    // recorded under.
    if (source.Type != DropLootSourceType::Local || source.SourceId.empty()) return;
    AddUnique(state->save->UnitDrops[source.SourceId], source.DropLootData.DropId);
}

}  // namespace

void LocalUnitDropManager::DropLoot(Ref<Health> health, const std::string& unitUniqueId,
                                    const std::vector<DropLootData>& dropLootDatas) {
    if (!unitUniqueId.empty() && !CanDropLoot(unitUniqueId, dropLootDatas)) return;
    for (const DropLootData drop : dropLootDatas) {
        DropLootSourceData source = DropLootSourceData::OfUnit(DropLootSourceType::Local, health, drop);
        source.SourceId = unitUniqueId;
        DropManager::DropLoot(drop, source);
    }
}

bool LocalUnitDropManager::CanDropLoot(const std::string& unitUniqueId,
                                       const std::vector<DropLootData>& dropLootDatas) {
    if (!state->save->UnitDrops.contains(unitUniqueId)) return true;
    // One entry not yet released is enough: with 4 recorded and a list of 4 and 7, the answer is
    // yes.
    return std::ranges::any_of(dropLootDatas, [&](DropLootData drop) { return CanDropLoot(unitUniqueId, drop); });
}

bool LocalUnitDropManager::CanDropLoot(const std::string& unitUniqueId, DropLootData dropLootData) {
    const std::vector<int>* released = state->save->UnitDrops.Find(unitUniqueId);
    return !released || !Contains(*released, dropLootData.DropId);
}

void LocalUnitDropManager::LoadSave() {
    state->save.LoadSave();
}

void LocalUnitDropManager::Save() {
    state->save.Save();
}

}  // namespace brimhold
