/*
 * Finds an item's name through a temporary `Cost`, and sums counts by id, so entries of 3 and 4
 * give 7.
 */
#include "services/stock/ItemsList.h"

#include "services/stock/Cost.h"

namespace brimhold {

ENGINE_REGISTER(ItemsList)

std::string ItemAndCount::ItemName() const {
    return Cost{Id, Count}.ResourceName();
}

OrderedMap<int, int> ItemsList::ToDictionary() const {
    OrderedMap<int, int> totals;
    for (const auto& [id, count] : Items) totals[id] = SaturatingAdd(totals.ValueOr(id), count);
    return totals;
}

}  // namespace brimhold
