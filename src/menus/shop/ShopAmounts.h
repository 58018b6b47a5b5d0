#pragma once

#include <functional>

#include "core/Prelude.h"

namespace brimhold {

/// The shop's arithmetic: how much an item gives, and what it costs.
class ShopAmounts {
public:
    /// Scales by quest id.
    using ScaleTable = OrderedMap<int, float>;

    static ScaleTable SortedByScale(ScaleTable table);
    /// The largest scale whose quest is complete, or else the smallest of all; 1 for an empty table.
    static float Scale(const ScaleTable& sortedTable, const std::function<bool(int)>& isCompleteQuest);

    static int Sold(float count, float scale) { return CeilToInt(scale * count); }
    static int Given(float count, float scale) { return RoundToInt(scale * count); }
    /// Gems are never scaled.
    static OrderedMap<int, int> Pack(OrderedMap<int, int> contents, float scale);

    /// Rounded down, for a percentage held to 0..100.
    static int Discounted(int price, int discountPercent);
    static int ClampDiscount(int discountPercent) { return std::clamp(discountPercent, 0, FullPercent); }

private:
    static constexpr int FullPercent = 100;
};

}  // namespace brimhold
