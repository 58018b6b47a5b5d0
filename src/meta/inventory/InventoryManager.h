#pragma once

#include <span>
#include <vector>

#include "data/records/EquipmentRecords.h"
#include "meta/inventory/InventorySave.h"
#include "services/stock/CostData.h"

namespace brimhold {

/// The items that the player owns. An `itemId` names an entity and a `uniqueId` one owned copy of it; asking about a
/// unique id that is not owned is logged and changes nothing.
///
/// Its first use loads the items and starts the equipment slots and their boosts.
class InventoryManager {
public:
    using Items = OrderedMap<int, InventorySaveData>;

    static constexpr int FirstWeaponId = 189;

    // These three carry the unique id and the item id.
    static inline StaticEvent<int, int> OnAdd;
    static inline StaticEvent<int, int> OnTake;
    static inline StaticEvent<int, int> OnUpdateItem;
    /// Follows `OnUpdateItem`.
    static inline StaticEvent<> OnUpdateItemLevel;

    static void Initialization();

    /// Only equipment can be added, and only one weapon of each type. The `leaving` items count as gone already.
    static bool CanAdd(int itemId, std::span<const int> leaving = {});
    /// False, and logged, when the item is refused.
    static bool Add(int uniqueId, int itemId, int itemLevel, std::span<const int> leaving = {});
    static bool Add(int itemId, int itemLevel) { return Add(GenerateUniqueItemId(), itemId, itemLevel); }
    static void AddRange(int itemId, int count);
    /// A slot that holds the item keeps its id until the slots are next validated.
    static void Take(int uniqueId);
    static void Take(const std::vector<int>& uniqueIds);
    /// Ids only grow within a run; the next run fills the gaps.
    static int GenerateUniqueItemId();

    /// In the order of adding, or of the last sort.
    static const Items& GetInventoryItems();
    static const Items& GetSortedInventoryItems();
    /// The rarest first, then by slot, by entity, and from the highest level down.
    static void SortedInventoryItems();

    static const InventorySaveData* GetInventoryItem(int uniqueId);
    static int GetInventoryItemId(int uniqueId);
    static int GetInventoryItemLevel(int uniqueId);
    static bool ContainsInventoryItemId(int itemId);
    static bool ContainsInventoryItemId(WeaponType weaponType);

    /// The items added since the inventory window last closed.
    static std::vector<int> GetNewInventoryItems();
    static void ResetNewStatus(int uniqueId);

    // The caller works out the price and keeps to the item's highest level. Nothing happens when the stock is short.
    static void LevelUpItem(int uniqueId, const CostData& costData);
    static void MaxLevelItem(int uniqueId, const CostData& costData, int maxLevel);
    /// Back to level 0, for a refund.
    static void LevelDownItem(int uniqueId, const CostData& costData);

    /// Without a stored inventory, the player is given the first weapon.
    static void LoadSave();
    static void Save();
};

}  // namespace brimhold
