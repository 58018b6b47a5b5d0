#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Something in the world that a resource is gathered from.
struct ResourceObjectData {
    int CollectResourceID = 0;
    int Capacity = 1;
    int ResourcesPerCapacity = 1;
    float RecoveryTime = 0;
    bool IgnoreMultiplier = false;

    ENGINE_RECORD(ResourceObjectData,
                  (CollectResourceID, Capacity, ResourcesPerCapacity, RecoveryTime, IgnoreMultiplier))
};

/// Marks a resource that the inventory lists.
struct StockInventoryComponent {
    ENGINE_RECORD(StockInventoryComponent, ())
};

}  // namespace brimhold
