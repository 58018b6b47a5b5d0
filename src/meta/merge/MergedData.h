#pragma once

#include <vector>

#include "services/stock/CostData.h"

namespace brimhold {

/// The outcome of one merge.
struct MergedData {
    int NewItemId = 0;
    int NewItemLevel = 0;
    int NewUniqueId = 0;
    /// The items that it uses up, in the order picked.
    std::vector<int> MergedUniqueId;
    CostData RefaundCostData;
};

}  // namespace brimhold
