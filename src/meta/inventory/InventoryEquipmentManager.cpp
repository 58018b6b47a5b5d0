#include "meta/inventory/InventoryEquipmentManager.h"

#include "meta/inventory/EquipmentDesign.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/merge/MergeManager.h"
#include "save/SavedRecord.h"
#include "services/sound/SoundManager.h"

namespace brimhold {
namespace {

using SlotType = InventoryEquipmentSlotType;

constexpr float SoundVolume = 0.6f;

constexpr std::pair<SlotType, EquipmentType> EquipmentSlotTypeToEqipmentType[] = {
    {SlotType::Weapon, EquipmentType::Weapon},
    {SlotType::Head, EquipmentType::Head},
    {SlotType::Chest, EquipmentType::Chest},
    {SlotType::Boots, EquipmentType::Boots},
};

struct State {
    SavedRecord<InventoryEquipmentSave> save;
};
PerRun<State> state;

InventoryEquipmentManager::Slots& AllSlots() {
    InventoryManager::Initialization();
    return state->save->InventoryEquipedItemsDva;
}

void AddMissingSlots() {
    AllSlots()[SlotType::None];
    for (const auto& [slot, type] : EquipmentSlotTypeToEqipmentType) AllSlots()[slot];
}

EquipmentType TypeOfOwned(int uniqueId) {
    return EquipmentDesign(InventoryManager::GetInventoryItemId(uniqueId)).Type();
}

bool EquipIfSlotIsEmpty(int uniqueId, int itemId) {
    const EquipmentType type = EquipmentDesign(itemId).Type();
    if (InventoryEquipmentManager::HasEquipedItemType(type)) return false;
    InventoryEquipmentManager::EquipItem(uniqueId, type);
    return true;
}

void Vacate(SlotType slot) {
    const int uniqueId = std::exchange(AllSlots()[slot], 0);
    // An item that also lies in its proper slot is still worn.
    if (InventoryEquipmentManager::IsEquipedItem(uniqueId)) return;
    InventoryEquipmentManager::OnDequipedItem.Raise(uniqueId,
                                                    InventoryManager::GetInventoryItems().ValueOr(uniqueId).Id);
}

}  // namespace

void InventoryEquipmentManager::Init() {
    AddMissingSlots();
    InventoryManager::OnAdd.AddUnique(&EquipIfSlotIsEmpty);
    MergeManager::OnMergedOneItemData.AddUnique(&OnMergedOneItemData);

    // A subscriber may sort the items, so walk a copy.
    for (const auto& [uniqueId, item] : InventoryManager::Items(InventoryManager::GetInventoryItems())) {
        if (!EquipIfSlotIsEmpty(uniqueId, item.Id)) break;
    }
}

void InventoryEquipmentManager::EquipItem(int uniqueId, SlotType slotType) {
    const int itemId = InventoryManager::GetInventoryItemId(uniqueId);
    if (itemId == 0) {
        Log::Error("InventoryEquipmentManager.EquipItem => save.InventoryItems not contains uniqueId: {} ", uniqueId);
        return;
    }
    SoundManager::PlaySound("Equip", {.volume = SoundVolume});
    DequipItem(GetEquipedItem(slotType), slotType);
    AllSlots()[slotType] = uniqueId;
    OnEquipedItem.Raise(uniqueId, itemId);
    OnEquipUpdate.Raise();
}

void InventoryEquipmentManager::EquipItem(int uniqueId, EquipmentType type) {
    EquipItem(uniqueId, GetEquipmentSlotTypeByType(type));
}

void InventoryEquipmentManager::EquipItem(int uniqueId) {
    if (uniqueId != 0) EquipItem(uniqueId, TypeOfOwned(uniqueId));
}

void InventoryEquipmentManager::DequipItem(int uniqueId, SlotType slotType) {
    SoundManager::PlaySound("Dequip", {.volume = SoundVolume});
    if (uniqueId == 0) return;
    AllSlots()[slotType] = 0;
    // A weapon that is being raised has left the inventory by now.
    OnDequipedItem.Raise(uniqueId, InventoryManager::GetInventoryItems().ValueOr(uniqueId).Id);
    OnEquipUpdate.Raise();
}

void InventoryEquipmentManager::DequipItem(int uniqueId, EquipmentType type) {
    DequipItem(uniqueId, GetEquipmentSlotTypeByType(type));
}

void InventoryEquipmentManager::DequipItem(int uniqueId) {
    if (uniqueId != 0) DequipItem(uniqueId, TypeOfOwned(uniqueId));
}

SlotType InventoryEquipmentManager::GetEquipmentSlotTypeByType(EquipmentType type) {
    for (const auto& [slot, typeOfSlot] : EquipmentSlotTypeToEqipmentType) {
        if (typeOfSlot == type) return slot;
    }
    return SlotType::None;
}

EquipmentType InventoryEquipmentManager::GetEquipmentTypeBySlotType(SlotType slotType) {
    for (const auto& [slot, type] : EquipmentSlotTypeToEqipmentType) {
        if (slot == slotType) return type;
    }
    return EquipmentType::None;
}

int InventoryEquipmentManager::GetEquipedItem(SlotType slotType) {
    return AllSlots().ValueOr(slotType);
}

int InventoryEquipmentManager::GetEquipmentByType(EquipmentType equipmentType) {
    return GetEquipedItem(GetEquipmentSlotTypeByType(equipmentType));
}

bool InventoryEquipmentManager::IsEquipedItem(int uniqueId) {
    return uniqueId != 0 && std::ranges::any_of(AllSlots(), [&](const auto& slot) { return slot.second == uniqueId; });
}

bool InventoryEquipmentManager::ContainsEquipedItem(const std::vector<int>& uniqueIds) {
    return std::ranges::any_of(uniqueIds, &IsEquipedItem);
}

bool InventoryEquipmentManager::CorrectInventoryItem(int uniqueId, EquipmentType equipmentType) {
    return uniqueId != 0 && equipmentType != EquipmentType::None && TypeOfOwned(uniqueId) == equipmentType;
}

const InventoryEquipmentManager::Slots& InventoryEquipmentManager::GetInventoryEquipedItemsDva() {
    for (const auto& [slot, uniqueId] : Slots(AllSlots())) {
        const EquipmentType type = GetEquipmentTypeBySlotType(slot);
        if (uniqueId == 0 || CorrectInventoryItem(uniqueId, type)) continue;
        Log::Error(
            "InventoryEquipmentManager.GetInventoryEquipedItems => not correct inventory item equiped uniqueId: {}, "
            "equipmentType: {} ",
            uniqueId, EnumName(type));
        Vacate(slot);
    }
    return AllSlots();
}

OrderedMap<EquipmentType, int> InventoryEquipmentManager::GetInventoryEquipedItems() {
    if (GetEquipedItem(SlotType::None) != 0) Vacate(SlotType::None);

    OrderedMap<EquipmentType, int> equipped;
    for (const auto& [slot, uniqueId] : Slots(AllSlots())) {
        if (uniqueId == 0) continue;
        const EquipmentType type = GetEquipmentTypeBySlotType(slot);
        if (!CorrectInventoryItem(uniqueId, type)) {
            Log::Error(
                "InventoryEquipmentManager.GetInventoryEquipedItems => not correct inventory item equiped uniqueId: "
                "{} ",
                uniqueId);
            Vacate(slot);
        }
        equipped[type] = GetEquipedItem(slot);
    }
    return equipped;
}

void InventoryEquipmentManager::OnMergedOneItemData(const MergedData& mergedData) {
    if (ContainsEquipedItem(mergedData.MergedUniqueId)) EquipItem(mergedData.NewUniqueId);
}

void InventoryEquipmentManager::OnMergedAllItemsData(const std::vector<MergedData>& mergedData) {
    for (const MergedData& merged : mergedData) OnMergedOneItemData(merged);
}

void InventoryEquipmentManager::LoadSave() {
    InventoryManager::Initialization();
    state->save.LoadSave();
    AddMissingSlots();
}

void InventoryEquipmentManager::Save() {
    InventoryManager::Initialization();
    state->save.Save();
}

}  // namespace brimhold
