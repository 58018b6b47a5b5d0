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
    const Playtest::Json after = CensusAfter(4);
    // What was won meanwhile has to be shown and stored.
    for (const char* count : {"objects", "components", "heapKb"})
        EXPECT_LE(after[count].get<double>(), before[count].get<double>() * 1.1) << count;
}

}  // namespace
}  // namespace brimhold
