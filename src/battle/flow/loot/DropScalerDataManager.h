#pragma once

#include <vector>

#include "data/records/RarityType.h"

namespace brimhold {

struct DropScalerData {
    brimhold::RarityType RarityType = brimhold::RarityType::Common;
    float Chance = 0;

    ENGINE_RECORD(DropScalerData, (RarityType, Chance))
};

/// Chances of equipment by the net worth of the zone. The drops of today roll against fixed chances instead.
struct DropScalerDataManager {
    /// The chances for a range of net worth, from its x to its y.
    struct Band {
        Vec2 ZoneNetWorth;
        std::vector<DropScalerData> Chances;

        ENGINE_RECORD(Band, (ZoneNetWorth, Chances))
    };

    /// In ascending order.
    std::vector<Band> EquipmentDropScalerDatas;

    /// Null above the last band.
    const std::vector<DropScalerData>* GetDropScaleData(float zoneNetWorth) const {
        for (const Band& band : EquipmentDropScalerDatas) {
            if (band.ZoneNetWorth.y >= zoneNetWorth) return &band.Chances;
        }
        return nullptr;
    }

    ENGINE_RECORD(DropScalerDataManager, (EquipmentDropScalerDatas))
};

}  // namespace brimhold
