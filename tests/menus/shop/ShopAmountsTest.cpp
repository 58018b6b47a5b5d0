/*
 * Checks the shop's arithmetic without a window or a running game: which scale applies, how scaled
 * amounts are rounded, and how discounts are bounded.
 */
#include "menus/shop/ShopAmounts.h"

#include <limits>

#include <gtest/gtest.h>

namespace brimhold {
namespace {

TEST(ShopAmounts, TheScaleIsTheLargestReachedOrElseTheSmallest) {
    const struct {
        ShopAmounts::ScaleTable table;
        std::vector<int> complete;
        float scale;
    } cases[] = {
        {{{11, 2}, {12, 1.5f}}, {11, 12}, 2},
        {{{11, 2}, {12, 1.5f}}, {12}, 1.5f},
        {{{11, 2}, {12, 1.5f}}, {}, 1.5f},
        {{}, {11}, 1},
    };
    for (const auto& c : cases) {
        const auto isComplete = [&](int quest) { return Contains(c.complete, quest); };
        EXPECT_EQ(ShopAmounts::Scale(ShopAmounts::SortedByScale(c.table), isComplete), c.scale);
    }
}

TEST(ShopAmounts, GoodsRoundUpGiftsRoundToEvenAndGemsInAPackAreNotScaled) {
    EXPECT_EQ(ShopAmounts::Sold(3, 1.5f), 5);
    // 4.5 goes down to 4 and 7.5 up to 8, the even neighbour each time, while Sold turns 4.5 into
    // 5.
    EXPECT_EQ(ShopAmounts::Given(3, 1.5f), 4);
    EXPECT_EQ(ShopAmounts::Given(5, 1.5f), 8);
    EXPECT_EQ(ShopAmounts::Pack({{1016, 50}, {25, 101}}, 1.5f), (OrderedMap<int, int>{{1016, 50}, {25, 152}}));
}

TEST(ShopAmounts, ADiscountRoundsDownAndStaysBetweenNothingAndAll) {
    const struct {
        int price, percent, expected;
    } cases[] = {{150, 33, 100}, {250, 20, 200}, {250, -20, 250}, {250, 120, 0}, {2'000'000'000, 50, 1'000'000'000}};
    for (const auto& c : cases) EXPECT_EQ(ShopAmounts::Discounted(c.price, c.percent), c.expected) << c.percent;
}

}  // namespace
}  // namespace brimhold
