#pragma once

#include <string>
#include <vector>

#include "data/records/RarityType.h"
#include "engine/render/Sprite.h"
#include "services/stock/CostData.h"

namespace brimhold {

/// How far the items of one rarity can be levelled.
struct EquipmentRarityData {
    int MaxLevel = 0;
    brimhold::RarityType RarityType = brimhold::RarityType::Common;
    CostData UpgradeCostDatas;

    ENGINE_RECORD(EquipmentRarityData, (MaxLevel, RarityType, UpgradeCostDatas))
};

/// A designer's note on a weapon at one rarity.
struct WeaponRarityDescriptionData {
    engine::Sprite Sprite;
    std::string Description;

    ENGINE_RECORD(WeaponRarityDescriptionData, (Sprite, Description))
};

/// The settings that all equipment shares.
struct EquipmentRarityDataManager {
    std::vector<EquipmentRarityData> RarityDatas;
    /// Keyed by lists of item ids.
    OrderedMap<std::vector<int>, OrderedMap<RarityType, WeaponRarityDescriptionData>> DescriptionDatas;

    ENGINE_RECORD(EquipmentRarityDataManager, (RarityDatas, DescriptionDatas))
};

}  // namespace brimhold
