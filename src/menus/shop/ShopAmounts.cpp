/*
 * Works out scaled amounts and discounted prices for the shop, in whole numbers.
 */
#include "menus/shop/ShopAmounts.h"

#include "services/stock/StaticIds.h"

namespace brimhold {

ShopAmounts::ScaleTable ShopAmounts::SortedByScale(ScaleTable table) {
    std::ranges::stable_sort(table, {}, &ScaleTable::value_type::second);
    return table;
}

// Needs the table in ascending order, as the last complete quest wins: with scales 1, 1.5 and 2
// and only the second quest complete, the result is 1.5.
float ShopAmounts::Scale(const ScaleTable& sortedTable, const std::function<bool(int)>& isCompleteQuest) {
    if (sortedTable.empty()) return 1;
    float reached = 0;
    for (const auto& [questId, scale] : sortedTable) {
        if (isCompleteQuest(questId)) reached = scale;
    }
    return reached != 0 ? reached : sortedTable.begin()->second;
}

OrderedMap<int, int> ShopAmounts::Pack(OrderedMap<int, int> contents, float scale) {
    for (auto& [id, count] : contents) {
        // Rounds up: 5 at a scale of 1.5 is 7.5 and becomes 8.
        if (id != StaticIds::Gem) count = Sold(static_cast<float>(count), scale);
    }
    return contents;
}

int ShopAmounts::Discounted(int price, int discountPercent) {
    // Multiplies in 64 bits, so a large price can't overflow. A price of 99 at 15 percent off is
    // 8415 / 100, hence 84.
    return static_cast<int>(std::int64_t{price} * (FullPercent - ClampDiscount(discountPercent)) / FullPercent);
}

}  // namespace brimhold
