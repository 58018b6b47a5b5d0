#pragma once

#include <optional>
#include <vector>

#include "meta/inventory/EquipmentDesign.h"
#include "meta/merge/MergedData.h"

namespace brimhold {

/// Turns three items into a better one, and a weapon into its next rarity. A merge whose result the inventory would
/// refuse uses nothing up. The selection lasts only while the merge window stays open.
class MergeManager {
public:
    static constexpr int MergeNeedCount = 3;

    /// After a merge of any kind.
    static inline StaticEvent<> OnMergedUpdate;
    /// For each new item, once it is owned.
    static inline StaticEvent<const MergedData&> OnMergedOneItemData;
    // These two carry the unique id.
    static inline StaticEvent<int> OnAddToMerge;
    static inline StaticEvent<int> OnRemoveFromMerge;
    /// The last pick was put back.
    static inline StaticEvent<> OnResetMerge;

    /// Ignores a fourth pick, a repeated one, and an item that is not owned.
    static void AddToMerge(int uniqueId);
    static void RemoveFromMerge(int uniqueId);
    /// Empties the selection without an event.
    static void Cleanup();

    static bool CanMerge();
    /// Whether three copies of something mergeable are owned.
    static bool CanMergeAll();
    static bool CorrectMergeData(int uniqueId);

    /// Works out what the selection gives, and leaves the inventory as it is. The result has the level of the first
    /// pick; the others refund what they cost beyond their first level.
    static std::optional<MergedData> Merge();
    /// The item's merge target, else the next of its scripted first results, else any Uncommon item of its type, else
    /// 0.
    static int GetNewItemId(const EquipmentDesign& item);

    static void MergeOneItem();
    /// Merges every three copies of one entity, equipped or not.
    static void MergeAll();
    /// Replaces a weapon by `itemId`, for which the caller pays. Returns the new unique id, or 0 when it is refused.
    static int MergeWeapon(int uniqueId, int itemId, int level);

    static void LoadSave();
    static void Save();
};

}  // namespace brimhold
