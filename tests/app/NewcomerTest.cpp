/*
 * Follows a new player through the real interface: a first win with its rewards and upgrades, a
 * defeat, and random play. Progress is read from the managers, and the windows on show from the
 * game's state. Relaunches in between check that what was earned was also saved. One test without
 * the fixture plays whole games twice to show that the seed alone decides them.
 */
#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerWall.h"
#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "battle/units/vitals/Health.h"
#include "core/FrameUpdateEvent.h"
#include "engine/ui/Text.h"
#include "playtest/Player.h"
#include "services/stock/Stock.h"
#include "support/PlayedGameTest.h"

namespace brimhold {

namespace {

using Json = Playtest::Json;
using Upgrades = BuildingsUpgradeSaveManager;

constexpr int Barracks = 304;

int AbilitiesOwned() {
    int count = 0;
    for (const int building : Upgrades::GetUnlockedBuildings()) {
        // The comparison adds 1 for each level above zero, so levels 2, 1 and 0 count as two
        // abilities.
        for (const int level : Upgrades::GetLevels(building)) count += level > 0;
    }
    return count;
}

class LongNewcomerTest : public PlayedGameTest {
protected:
    Json Windows() const { return game->State()["windows"]; }
    // A list of one window, so comparing with it also fails when any other window is on show.
    static Json Only(const char* window) { return Json::array({window}); }
};

TEST_F(LongNewcomerTest, WinsGetsTheRewardsLearnsToUpgradeAndFindsItAllAgain) {
    game->Wait(1);
    EXPECT_FALSE(Finger::Reachable("BattleWindow/Start")) << "the loading window covers the menu";
    const int abilities = AbilitiesOwned();
    const int gold = Stock::GetCount(StaticIds::Gold);

    Player::Battle battle;
    // Fights up to three times and stops at the first win, since a single battle may be lost.
    for (int tries = 0; tries < 3 && !battle.won; ++tries) battle = Player(*game, Player::Picks::Greedy).Fight();
    ASSERT_TRUE(battle.won);
    EXPECT_GT(battle.cards, CountOf(battle.buildings));
    EXPECT_EQ(Windows(), Only("VictoryDefeatWindow"));
    EXPECT_GT(Stock::GetCount(StaticIds::Gold), gold);
    EXPECT_EQ(AbilitiesOwned(), abilities + 1);

    // The order matters, because each tap needs the button that the one before it brings up. The
    // last of them leaves the first Barracks ability at level 2.
    for (const char* button : {"Continue", "Prize", "Continue", "Step1", "Step2", "Step3"}) Tap(button);
    EXPECT_EQ(Upgrades::GetLevel(Barracks, 0), 2);

    // The second unlocked building, expected to be one page to the right of the first.
    const int bought = Upgrades::GetUnlockedBuildings()[1];
    Tap("Pager/Right");
    Tap("Slot1/Buy");
    EXPECT_EQ(Upgrades::GetLevel(bought, 0), 2) << "the first win pays for an upgrade";
    Tap("ToBattle");
    EXPECT_EQ(Windows(), Only("BattleWindow"));
    // Taken after the purchase, so the comparison after the relaunch covers both the reward and
    // what was spent.
    const Json stock = game->State()["stock"];

    QuitAndLaunch();
    Player(*game).ReturnToMenu();
    EXPECT_EQ(The<Text>("Levels/Area")->text, "Area 2/5");
    EXPECT_EQ(game->State()["stock"], stock);
    EXPECT_EQ(AbilitiesOwned(), abilities + 1);
    EXPECT_EQ(Upgrades::GetLevel(Barracks, 0), 2);
    EXPECT_EQ(Upgrades::GetLevel(bought, 0), 2);
}

TEST_F(LongNewcomerTest, ADefeatPaysALittleEvenAcrossACrashAndTheLevelIsPlayedAgain) {
    const int gold = Stock::GetCount(StaticIds::Gold);
    // The first level is seldom lost, so the wall is made to crumble.
    FrameUpdateEvent::OnSecondTick.Add([] {
        if (!InGameManager::IsGameNow()) return;
        const Ref<Health> wall = InGameManager::PlayerWall()->health;
        // Takes a fifteenth of the maximum at each tick, so a full wall falls after about 15
        // ticks, or sooner when enemies hit it.
        wall->ChangeHealth(-wall->MaxHealth() / 15);
    });
    const Player::Battle battle = Player(*game).Fight();
    EXPECT_FALSE(battle.won);
    EXPECT_EQ(battle.wall, 0);
    Tap("Continue");
    EXPECT_EQ(Windows(), Only("BattleWindow"));

    // Launches without the quit that the test above goes through, so the gold must already have
    // been saved.
    Launch();
    EXPECT_GT(Stock::GetCount(StaticIds::Gold), gold);
    EXPECT_EQ(game->Run("battle greedy")["level"], 0);
}

TEST(LongPlaytest, TheSameSeedPlaysTheSameBattlesAndAnotherDoesNot) {
    const auto play = [](std::uint64_t seed) {
        Playtest game({.run = {.seed = seed}});
        // The braces fix the order: both battles are played before the state is read.
        return Json{game.Run("battle random"), game.Run("battle first"), game.State()};
    };
    const Json first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

TEST_F(LongNewcomerTest, AMonkeyBreaksNothingAndTheMenuIsStillThere) {
    // Requires the monkey to have reached the end of a battle, so that an empty error list means
    // something.
    EXPECT_THAT(game->Run("monkey 1000")["windows"], testing::Contains("VictoryDefeatWindow"));
    EXPECT_THAT(game->State()["errors"], testing::IsEmpty());
    EXPECT_EQ(Windows(), Only("BattleWindow"));
}

}  // namespace

}  // namespace brimhold
