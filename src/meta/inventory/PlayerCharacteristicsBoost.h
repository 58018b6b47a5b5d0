#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/units/stats/CharacteristicBoostList.h"

namespace brimhold {

class Characteristics;

/// Keeps the bonuses of the equipped items on the player's stats, one boost source for each item. Between levels there
/// are no such stats: changes are skipped and every value reads 0.
class PlayerCharacteristicsBoost {
public:
    static constexpr std::string_view EquipmentKey = "Equipment";

    /// Part of the inventory's start.
    static void Init();

    /// Makes these the player's stats, and gives them what is equipped.
    static void Bind(Ref<Characteristics> playerCharacteristics);
    static float GetEquipmentCharacteristicValue(int id);

    static std::string GetSourceId(int uniqueId);
    /// The item's boosts, the first of them raised by its level.
    static std::vector<CharacteristicBoostValue> GetCharacteristicBoostValues(int uniqueId, int itemId);

    static void InitEquipments();
    static void OnEquipedItem(int uniqueId, int itemId);
    static void OnDequipedItem(int uniqueId, int itemId);
    static void OnUpdateItem(int uniqueId, int itemId);
    static void OnUpdateEquipedItem(int newUniqueId, int oldUniqueId);
};

}  // namespace brimhold
