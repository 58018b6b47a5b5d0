#include "support/PlayedGameTest.h"

namespace brimhold {
namespace {

class LongLeakTest : public PlayedGameTest {
protected:
    Playtest::Json CensusAfter(int battles) {
        for (int battle = 0; battle < battles; ++battle) game->Run("battle first");
        // For the rewards to finish flying.
        game->Wait(10);
        return game->Run("census");
    }
};

TEST_F(LongLeakTest, BattlesLeaveNothingBehind) {
    const Playtest::Json before = CensusAfter(2);
    const Playtest::Json after = CensusAfter(2);
    const auto growth = [&](const char* count) { return after[count].get<double>() - before[count].get<double>(); };
    // What was won meanwhile has to be shown, and the pool is still filling.
    EXPECT_LE(growth("objects"), 40);
    EXPECT_LE(growth("components"), 120);
    EXPECT_LE(growth("heapKb"), 3000);
}

}  // namespace
}  // namespace brimhold
