/*
 * Carries the boosts of worn items over to the player's stats. Init hooks the inventory's events;
 * Bind sets the stats object and replays the current equipment onto it, because an item put on
 * while there were no stats left no trace. From then on equip, dequip and update events set or
 * remove one source per item, named after its unique id.
 */
#include "meta/inventory/PlayerCharacteristicsBoost.h"

#include "battle/units/stats/Characteristics.h"
#include "core/WorldManager.h"
#include "meta/inventory/EquipmentCharacteristicUpgrade.h"
#include "meta/inventory/EquipmentDesign.h"
#include "meta/inventory/InventoryEquipmentManager.h"
#include "meta/inventory/InventoryManager.h"

namespace brimhold {
namespace {

struct State {
    Ref<Characteristics> playerCharacteristics;
};
PerRun<State> state;

}  // namespace

void PlayerCharacteristicsBoost::Init() {
    InventoryEquipmentManager::OnEquipedItem.AddUnique(&OnEquipedItem);
    InventoryEquipmentManager::OnDequipedItem.AddUnique(&OnDequipedItem);
    InventoryManager::OnUpdateItem.AddUnique(&OnUpdateItem);
    WorldManager::OnInitialization.AddUnique(&InitEquipments);
}

void PlayerCharacteristicsBoost::Bind(Ref<Characteristics> playerCharacteristics) {
    state->playerCharacteristics = playerCharacteristics;
    InitEquipments();
}

// Reads the whole stat by its id, not just the part that equipment adds.
float PlayerCharacteristicsBoost::GetEquipmentCharacteristicValue(int id) {
    const Ref<Characteristics> stats = state->playerCharacteristics;
    return stats ? stats->GetCharacteristic(id) : 0;
}

std::string PlayerCharacteristicsBoost::GetSourceId(int uniqueId) {
    return fmt::format("{}{}", EquipmentKey, uniqueId);
}

std::vector<CharacteristicBoostValue> PlayerCharacteristicsBoost::GetCharacteristicBoostValues(int uniqueId,
                                                                                               int itemId) {
    std::vector<CharacteristicBoostValue> boosts = EquipmentDesign(itemId).Boosts();
    const int level = InventoryManager::GetInventoryItemLevel(uniqueId);
    // The level goes into the flat value of the first boost; its percentage and the later boosts
    // stay as designed. The vector is a local copy, so the design keeps its own numbers.
    if (!boosts.empty()) boosts.front().Value += EquipmentCharacteristicUpgrade::GetStatUpgradeValue(level);
    return boosts;
}

// A slot that holds 0 is empty and is passed over. This adds sources but takes none away.
void PlayerCharacteristicsBoost::InitEquipments() {
    for (const auto& [slot, uniqueId] : InventoryEquipmentManager::GetInventoryEquipedItemsDva()) {
        if (uniqueId != 0) OnEquipedItem(uniqueId, InventoryManager::GetInventoryItemId(uniqueId));
    }
}

void PlayerCharacteristicsBoost::OnEquipedItem(int uniqueId, int itemId) {
    const Ref<Characteristics> stats = state->playerCharacteristics;
    if (stats) stats->SetBoost(GetSourceId(uniqueId), GetCharacteristicBoostValues(uniqueId, itemId));
}

void PlayerCharacteristicsBoost::OnDequipedItem(int uniqueId, int /*itemId*/) {
    const Ref<Characteristics> stats = state->playerCharacteristics;
    if (stats) stats->RemoveBoost(GetSourceId(uniqueId));
}

// An item in the bag can change too. Without the slot check its boosts would reach the player
// unworn.
void PlayerCharacteristicsBoost::OnUpdateItem(int uniqueId, int itemId) {
    const auto& slots = InventoryEquipmentManager::GetInventoryEquipedItemsDva();
    const bool isEquipped = std::ranges::any_of(slots, [&](const auto& slot) { return slot.second == uniqueId; });
    if (isEquipped) OnEquipedItem(uniqueId, itemId);
}

// The old source goes first. If both ids were the same, the other order would remove the boost
// just set.
void PlayerCharacteristicsBoost::OnUpdateEquipedItem(int newUniqueId, int oldUniqueId) {
    // A weapon that was raised has left the inventory by now.
    OnDequipedItem(oldUniqueId, InventoryManager::GetInventoryItems().ValueOr(oldUniqueId).Id);
    OnEquipedItem(newUniqueId, InventoryManager::GetInventoryItemId(newUniqueId));
}

}  // namespace brimhold
