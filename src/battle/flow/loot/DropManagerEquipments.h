#pragma once

#include <span>

#include "battle/flow/loot/DropTypeManagerBase.h"
#include "data/records/RarityType.h"

namespace brimhold {

/// Loot for the inventory: one of the items that the drop lists, for certain or by a roll for its rarity.
class DropManagerEquipments final : public DropTypeManagerBase {
public:
    /// With an item's id and how many of it the player has won. app/ answers by filling the inventory.
    static inline StaticEvent<int, int> OnGiveItems;

    std::optional<Loot> CalculateDrop(const DropDataComponent& dropData,
                                      const DropLootSourceData& sourceData) const override;

    /// The next scripted start item unless told to ignore those, or else any of `ids`; 0 when there is none.
    static int RandomEquipment(std::span<const int> ids, bool ignoreStartItems);
    static int RandomEquipment(std::span<const int> ids, RarityType rarityType, bool ignoreStartItems);

private:
    void Credit(int id, int count) const override { OnGiveItems.Raise(id, count); }
};

}  // namespace brimhold
