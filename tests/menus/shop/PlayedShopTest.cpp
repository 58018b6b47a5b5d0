/*
 * Plays the shipped game through simulated taps and checks the shop as a player meets it: the
 * daily gift, offers with timers, packs sold once, and the ways in from other windows. The
 * fixture's constructor waits for the menu, and tests that need the shop button fight battles
 * until its quest is done. Input goes through the screen, while stock, inventory and purchase
 * records are read directly from their managers. Time moves either by the clock command or by
 * launching again at a later simulated hour.
 */
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "menus/offers/promo/RewardAdWorldPromoWindowController.h"
#include "menus/shop/ShopWindowManager.h"
#include "menus/shop/window/OpenShopWindow.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/quests/QuestManager.h"
#include "services/stock/Stock.h"
#include "support/PlayedGameTest.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

using namespace StaticIds;

constexpr double Hour = 3600;

/// The shipped shop, by taps, from a fresh install at noon UTC.
class PlayedShopTest : public PlayedGameTest {
protected:
    PlayedShopTest() { WaitForMenu(); }

    // An ASSERT macro returns from the function it stands in, so it needs a void helper and could
    // not be written in the constructor itself. When the constructor's call fails, gtest skips the
    // test body; a failing call from a test ends only this helper.
    void WaitForMenu() {
        ASSERT_TRUE(game->WaitUntil([] { return bool(Finger::Reachable("Start")); }, 15));
    }

    // Stops as soon as the start quest is complete and gives up after eight battles, so a quest
    // that makes no progress fails the assertion instead of looping for ever.
    void PlayUntilTheShopOpens() {
        for (int battle = 0; battle < 8 && !QuestManager::IsCompleteQuest(OpenShopWindow::StartQuestId); ++battle) {
            EXPECT_FALSE(Finger::Reachable("LeftRail/Shop"));
            game->Run("battle greedy");
        }
        ASSERT_TRUE(Finger::Reachable("LeftRail/Shop"));
    }

    /// The gems that a tap on the day's gift brings.
    int ClaimGems() {
        // The gift has two faces, and only one can be tapped at a time. Returning the difference
        // in stock makes a tap that grants nothing read as 0, whatever was held before.
        const int before = Stock::GetCount(Gem);
        Tap(Finger::Reachable("FreeGems/Claim") ? "FreeGems/Claim" : "FreeGems/Claimed");
        return Stock::GetCount(Gem) - before;
    }

    void Pass(double seconds) {
        game->Run(fmt::format("clock {}", seconds));
        // The checks that follow need some frames to run after the clock has jumped.
        game->Wait(1.1);
    }

    static bool IsOpen(WindowType window) { return WindowManager::IsWindowOpen(window); }
};

TEST_F(PlayedShopTest, TheGiftComesBackAtEightInTheEveningAlsoWhileTheGameIsClosed) {
    PlayUntilTheShopOpens();
    Tap("LeftRail/Shop");
    EXPECT_GT(ClaimGems(), 0);
    Pass(7 * Hour);
    EXPECT_EQ(ClaimGems(), 0);
    Pass(Hour);
    EXPECT_GT(ClaimGems(), 0);
    Tap("Close");
    EXPECT_FALSE(IsOpen(WindowType::ShopWindow));

    // The return is due at 20:00, which is 32 hours after the noon start on the second day.
    // Launching at 31 hours (19:00) must find the gift still taken, and at 33 hours (21:00) it
    // must be back.
    for (const auto& [hours, isBack] : {std::pair(31, false), std::pair(33, true)}) {
        options.run.simulatedUtc = Playtest::DefaultUtc + hours * Hour;
        QuitAndLaunch();
        WaitForMenu();
        Tap("LeftRail/Shop");
        EXPECT_EQ(ClaimGems() > 0, isBack) << hours;
    }
}

TEST_F(PlayedShopTest, APackIsRefusedWithoutGemsAndBoughtOnceAndForGoodWithThem) {
    PlayUntilTheShopOpens();
    Stock::Take(Gem, Stock::GetCount(Gem));
    const int gold = Stock::GetCount(Gold);
    const auto gear = InventoryManager::GetInventoryItems().size();

    Tap("FirstOffer");
    Tap("Deal/Buy");
    // With no gems the purchase never reaches its question; the way on is the trade button, which
    // leads to the gem packs.
    EXPECT_FALSE(Finger::Reachable("Accept"));
    Tap("Trade");
    EXPECT_TRUE(ShopWindowManager::IsContainsShopCurrentTab(ShopWindowTabType::GemPacks));
    EXPECT_EQ(Stock::GetCount(Gold), gold);

    // Exactly the labelled price plus 5 is added to an empty stock, so the 5 gems found after the
    // relaunch prove that the price shown was the price taken.
    Stock::Add(Gem, std::stoi(The<Text>("DefenderChest/Buy/Label")->text) + 5);
    Tap("Tabs/Market");
    Tap("DefenderChest/Buy");
    Tap("Accept");
    EXPECT_FALSE(IsOpen(WindowType::ShopOfferWindow)) << "its offer is over";

    Launch();
    WaitForMenu();
    EXPECT_EQ(Stock::GetCount(Gem), 5);
    EXPECT_GT(Stock::GetCount(Gold), gold);
    EXPECT_GT(InventoryManager::GetInventoryItems().size(), gear);
    Tap("LeftRail/Shop");
    EXPECT_FALSE(Finger::Reachable("DefenderChest/Buy"));
}

TEST_F(PlayedShopTest, AnOfferStartsWithItsQuestCountsDownAndExpires) {
    EXPECT_FALSE(Finger::Reachable("FirstOffer"));
    PlayUntilTheShopOpens();
    const std::string earlier = The<Text>("FirstOffer/Timer/Label")->text;
    Tap("FirstOffer");
    game->Wait(2);
    EXPECT_NE(The<Text>("FirstOffer/Timer/Label")->text, earlier);
    EXPECT_EQ(The<Text>("Frame/Timer/Label")->text, The<Text>("FirstOffer/Timer/Label")->text);
    // Read while the offer window is still open, because the half hour that passes next closes it.
    // The same chest must then cost more on the ordinary shelf.
    const std::string offerPrice = The<Text>("Deal/Buy/Label")->text;

    Pass(Hour / 2);
    EXPECT_FALSE(IsOpen(WindowType::ShopOfferWindow));
    EXPECT_FALSE(Finger::Reachable("FirstOffer"));
    Tap("LeftRail/Shop");
    EXPECT_GT(std::stoi(The<Text>("DefenderChest/Buy/Label")->text), std::stoi(offerPrice));
}

TEST_F(PlayedShopTest, TheSecondOfferRunsBesideTheFirstAndIsBoughtAtThePriceShown) {
    constexpr int SecondOfferQuest = 105;

    // The predicate does the work: each poll completes one more quest, until 105 is done or five
    // seconds are over.
    ASSERT_TRUE(game->WaitUntil(
        [] {
            QuestManager::CompleteQuest();
            return QuestManager::IsCompleteQuest(SecondOfferQuest);
        },
        5));
    game->Wait(1);
    // Tops the stock up, or down if the difference is negative, to exactly 1000, so the price can
    // be checked by subtraction.
    Stock::Add(Gem, 1000 - Stock::GetCount(Gem));
    const auto gear = InventoryManager::GetInventoryItems().size();

    Tap("SecondOffer");
    const int price = std::stoi(The<Text>("Deal/Buy/Label")->text);
    Tap("Deal/Buy");
    Tap("Accept");
    EXPECT_EQ(Stock::GetCount(Gem), 1000 - price);
    EXPECT_GT(InventoryManager::GetInventoryItems().size(), gear);
    EXPECT_TRUE(ShopWindowManager::AlreadyPurchase("ChampionChest"));
    EXPECT_FALSE(Finger::Reachable("SecondOffer"));
    EXPECT_TRUE(Finger::Reachable("FirstOffer"));
}

TEST_F(PlayedShopTest, ThePromotionWindowTakesTapsOverTheJoystick) {
    Tap("BattleWindow/Start");
    game->Wait(1);
    Tap("Card1");
    Instantiate(Templates::Named("Offers/WorldPromo"));
    const auto promo = RewardAdWorldPromoWindowController::Instance();
    bool isTaken = false;
    // The callback is the only thing that sets the flag, so it stays false if the joystick
    // swallows the tap. It holds a reference to the local, which outlives the tap below.
    promo->UpdateFreeButton([&] { isTaken = true; }, "Take");
    promo->OpenWindowData({0, 0, 6});
    game->Wait(1);
    Tap("Buttons/Free");
    EXPECT_TRUE(isTaken);
}

TEST_F(PlayedShopTest, EveryCounterOnTheResourceStripLeadsToItsGoods) {
    const struct {
        const char *window, *cell, *goods;
    } cases[] = {{"RightRail/Upgrades", "First", "GoldPile"},
                 {"RightRail/Upgrades", "Second", "Logs"},
                 {"RightRail/Upgrades", "Third", "Shards"},
                 {"RightRail/Weapons", "Second", "Plans"}};
    PlayUntilTheShopOpens();
    for (const auto& c : cases) {
        Tap(c.window);
        Tap(fmt::format("Cells/{}", c.cell));
        EXPECT_TRUE(Finger::Reachable(fmt::format("{}/Buy", c.goods))) << c.goods;
        // The cell opened the shop over the window it belongs to, so two closes are needed before
        // the next case can reach the rail.
        Tap("Close");
        Tap("Close");
    }
}

}  // namespace
}  // namespace brimhold
