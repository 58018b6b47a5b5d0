/*
 * Resolves a drop id to its record and to the manager for its slot type, which then calculates the
 * loot and releases it. DropLoot does both steps at once, while CalculateDrop parks the result in
 * the shared state until DropTempLoot releases it. The same state holds the saved count of
 * scripted start items, which the equipment manager uses up through GetNextDropItem.
 */
#include "battle/flow/loot/DropManager.h"

#include "battle/flow/loot/DropManagerEquipments.h"
#include "battle/flow/loot/DropManagerResources.h"
#include "battle/flow/loot/DropScalerDataManager.h"
#include "battle/flow/loot/DropSearcherManager.h"
#include "data/entities/EntitiesDataManager.h"
#include "save/SavedRecord.h"

namespace brimhold {
namespace {

struct DropManagerSave {
    static constexpr std::string_view SaveKey = "DropManager";

    /// How many of the scripted start items were handed out.
    int Count = 0;

    ENGINE_RECORD(DropManagerSave, (Count))
};

struct State {
    SavedRecord<DropManagerSave> save;
    DropManagerResources resources;
    DropManagerEquipments equipments;
    std::optional<Loot> tempDrop;
};
PerRun<State> state{&DropSearcherManager::Init};

/// A drop entity with the manager of its slot type.
class Drop {
public:
    // A slot type other than the two below leaves `manager` null. That is logged here, after which
    // Calculate yields nothing and Release does nothing.
    explicit Drop(int dropId)
        : record(EntitiesDataManager::GetComponent<DropDataComponent>(dropId)),
          slotType(EntitiesDataManager::GetComponent<DropLootSlotTypeComponent>(dropId).Type) {
        if (slotType == DropSlotType::Resource) manager = &state->resources;
        if (slotType == DropSlotType::Equipment) manager = &state->equipments;
        if (!manager) Log::Error("No manager fills the drop {}", dropId);
    }

    std::optional<Loot> Calculate(const DropLootSourceData& source) const {
        return manager ? manager->CalculateDrop(record, source) : std::nullopt;
    }

    void Release(std::optional<Loot> loot, const DropLootSourceData& source) const {
        if (!manager || !loot) return;
        manager->Release(DropManager::OnDropRelease, {slotType, source, std::move(*loot)}, record.DropObjectData);
    }

private:
    const DropDataComponent& record;
    DropSlotType slotType;
    const DropTypeManagerBase* manager = nullptr;
};

}  // namespace

ENGINE_REGISTER(StartGameDropLootDataManager)
ENGINE_REGISTER(DropScalerDataManager)

void DropManager::Initialization() {
    state.EnsureStarted();
}

void DropManager::LoadSave() {
    state->save.LoadSave();
}

void DropManager::Save() {
    state->save.Save();
}

void DropManager::DropLoot(DropLootData dropLootData, const DropLootSourceData& source) {
    const Drop drop(dropLootData.DropId);
    drop.Release(drop.Calculate(source), source);
}

std::optional<Loot> DropManager::CalculateDrop(DropLootData dropLootData, const DropLootSourceData& source) {
    // A calculation that yields nothing also clears the loot held before.
    return state->tempDrop = Drop(dropLootData.DropId).Calculate(source);
}

void DropManager::DropTempLoot(DropLootData dropLootData, const DropLootSourceData& source) {
    // The exchange empties the held loot, so a second call releases nothing. The id passed here
    // picks the manager that releases it, so it must belong to the same slot type as the one given
    // to CalculateDrop.
    Drop(dropLootData.DropId).Release(std::exchange(state->tempDrop, std::nullopt), source);
}

std::optional<int> DropManager::GetNextDropItem() {
    const auto* scripted = EntitiesDataManager::GetManagerData<StartGameDropLootDataManager>();
    // A reference, so that the increment below changes the record that Save stores. With three
    // scripted ids the count goes from 0 to 3 and then stays there, and further calls return
    // nothing.
    int& handedOut = state->save->Count;
    if (!scripted || !HasIndex(scripted->EquipmentsIds, handedOut)) return std::nullopt;
    return scripted->EquipmentsIds[handedOut++];
}

}  // namespace brimhold
