#pragma once

#include <vector>

#include "data/records/EquipmentRecords.h"
#include "meta/inventory/InventoryEquipmentSave.h"

namespace brimhold {

struct MergedData;

/// The four slots that hold what the player has equipped. A new item goes into its slot if that is empty, and the
/// result of a merge takes the place of an equipped item that went into it.
class InventoryEquipmentManager {
public:
    using Slots = OrderedMap<InventoryEquipmentSlotType, int>;

    // These two carry the unique id and the item id, which is 0 for an item that is no longer owned.
    static inline StaticEvent<int, int> OnEquipedItem;
    static inline StaticEvent<int, int> OnDequipedItem;
    static inline StaticEvent<> OnEquipUpdate;

    /// Part of the inventory's start.
    static void Init();

    /// Takes off what the slot held, first.
    static void EquipItem(int uniqueId, InventoryEquipmentSlotType slotType);
    static void EquipItem(int uniqueId, EquipmentType type);
    static void EquipItem(int uniqueId);
    static void DequipItem(int uniqueId, InventoryEquipmentSlotType slotType);
    static void DequipItem(int uniqueId, EquipmentType type);
    static void DequipItem(int uniqueId);

    static InventoryEquipmentSlotType GetEquipmentSlotTypeByType(EquipmentType type);
    static EquipmentType GetEquipmentTypeBySlotType(InventoryEquipmentSlotType slotType);

    // A unique id, or 0.
    static int GetEquipedItem(InventoryEquipmentSlotType slotType);
    static int GetEquipmentByType(EquipmentType equipmentType);

    static bool HasEquipedItemType(EquipmentType equipmentType) { return GetEquipmentByType(equipmentType) != 0; }
    static bool IsEquipedItem(int uniqueId);
    static bool ContainsEquipedItem(const std::vector<int>& uniqueIds);
    /// Whether the item is owned and of that type.
    static bool CorrectInventoryItem(int uniqueId, EquipmentType equipmentType);

    // Both first empty the slots whose item is gone or does not belong there.
    static const Slots& GetInventoryEquipedItemsDva();
    /// The slots that held something, by type.
    static OrderedMap<EquipmentType, int> GetInventoryEquipedItems();

    static void OnMergedOneItemData(const MergedData& mergedData);
    static void OnMergedAllItemsData(const std::vector<MergedData>& mergedData);

    static void LoadSave();
    static void Save();
};

}  // namespace brimhold
