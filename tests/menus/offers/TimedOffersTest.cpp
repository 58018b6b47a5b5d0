/*
 * Checks pack offers that run for a limited time after a quest, from their window and badges to
 * the price in the shop. The fixture launches the game with three packs and 1000 gems; tests
 * choose the offers, complete quests to start them and move the clock to end them.
 * QuestManager::CompleteQuest leaves the same quest current, so it can be completed again, while
 * the inherited CompleteQuest goes on to the next.
 */
#include "core/ApplicationLoader.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Image.h"
#include "menus/offers/timed/ShopOfferWindowManager.h"
#include "menus/shop/ShopWindowManager.h"
#include "support/ShopTest.h"

namespace brimhold {
namespace {

using Offers = ShopOfferWindowManager;

class TimedOffersTest : public ShopTest {
protected:
    // A costs 250 gems and is on the shop's page; B, which can be bought once, and C are kept off
    // it.
    void Offer(const std::string& offers) {
        Launch(fmt::format(R"(
  ShopWindowDatas:
    - TabDatas:
        - TabType: StarterPack
          TabItemDatas:
            - {{ProductId: A, Title: A, Type: BigCost, Id: 900, PackIdCount: {{25: 100, 18: 1}}, Cost: {{1016: 250}},
               BigItemStyle: {{BackColor: Red, BackItemsColor: Red, BigItemSprite: Icons/Chest}}}}
            - {{ProductId: B, Title: B, Type: BigCost, Id: 900, PackIdCount: {{7: 30}}, Cost: {{1016: 100}},
               OnlyOnePurchase: true, NotShowInShop: true}}
            - {{ProductId: C, Title: C, Type: BigCost, Id: 900, Cost: {{1016: 100}}, NotShowInShop: true}}
  ShopOfferWindowDatas: {{{}}}
)",
                           offers));
        Stock::Add(Gem, 1000);
    }

    void Pass(double seconds) {
        // The clock jumps first; the frames after it give the game over a second to act on the new
        // time.
        Clock::Advance(seconds);
        RunFor(1.1f);
    }
    static bool IsWindowOpen() { return WindowManager::IsWindowOpen(WindowType::ShopOfferWindow); }

    // Takes a fifth off, so the 250 of pack A comes down to 200.
    const std::string a =
        "A: {ShowAfterQuestId: 11, ShowTime: 60, Cooldown: 100, ShowCount: 2, DiscountPercent: 20, "
        "BackColor: Red}";
    const std::string b = "B: {ShowAfterQuestId: 12, ShowTime: 600, ShowCount: 5}";
};

TEST_F(TimedOffersTest, AnOfferStartsWithoutAVisitToTheShopAndItsWindowSellsAtTheDiscount) {
    Offer(a);
    QuestManager::CompleteQuest();
    RunFor(0.8f);
    EXPECT_EQ(TextOf("Discount/Percent"), "20%");
    EXPECT_EQ(TextOf("Tag/OldPrice/Label"), "250");
    TapAt({20, 20});
    EXPECT_TRUE(IsWindowOpen()) << "a tap outside counts only after a second";
    RunFor(0.3f);
    TapAt({20, 20});
    EXPECT_FALSE(IsWindowOpen());

    Press("FirstOffer");
    Press("Deal/Buy");
    Press("Accept");
    EXPECT_EQ(Stock::GetCount(Gem), 800);
    EXPECT_EQ(Stock::GetCount(Gold), 100);
    EXPECT_FALSE(IsWindowOpen());
    EXPECT_FALSE(IsOn("FirstOffer"));
    EXPECT_THAT(AnalyticsIds(), testing::IsSupersetOf({"ShopOfferWindow:A", "ShopPurchase:Game:ShopOfferWindow:A:11"}));
}

TEST_F(TimedOffersTest, TheShopsPackIsCheaperUntilItIsBoughtAndTheConfirmedPriceOutlastsTheOffer) {
    Offer(a);
    QuestManager::CompleteQuest();
    OpenShop();
    EXPECT_TRUE(IsOn("A/OldPrice"));
    Press("A/Buy");
    Press("Accept");
    EXPECT_EQ(TextOf("A/Buy/Label"), "250");
    EXPECT_FALSE(IsOn("A/OldPrice"));

    Pass(200);
    QuestManager::CompleteQuest();
    Press("A/Buy");
    // The offer ends while the purchase waits for its answer. The price was settled when Buy was
    // pressed: 800 - 200 = 600, where the full price would leave 550.
    Pass(60);
    ASSERT_FALSE(Offers::HasOffer("A"));
    Press("Accept");
    EXPECT_EQ(Stock::GetCount(Gem), 600);
}

TEST_F(TimedOffersTest, AnOfferThatTakesNothingOffStrikesOutNoPrice) {
    Offer("A: {ShowAfterQuestId: 11, ShowTime: 60, ShowCount: 1}");
    QuestManager::CompleteQuest();
    RunFor(0.8f);
    ASSERT_TRUE(IsWindowOpen());
    EXPECT_FALSE(IsOn("Tag/OldPrice"));
    OpenShop();
    EXPECT_FALSE(IsOn("A/OldPrice"));
    EXPECT_EQ(TextOf("A/Buy/Label"), "250");
}

TEST_F(TimedOffersTest, ARefusedPurchaseLeavesTheOfferRunning) {
    Offer(a);
    CompleteQuest();
    Press("Deal/Buy");
    // Leaves 100 gems against a price of 200 once the confirmation is already open.
    Stock::Take(Gem, 900);
    Press("Accept");
    EXPECT_TRUE(Offers::HasOffer("A"));
    EXPECT_TRUE(IsWindowOpen());
}

TEST_F(TimedOffersTest, RunsAreLimitedByCooldownAndCountAndEndAtARestart) {
    Offer(a);
    const auto startsAgain = [] {
        QuestManager::CompleteQuest();
        return Offers::HasOffer("A");
    };
    ASSERT_TRUE(startsAgain());
    const double start = Offers::GetStartTimeOffer("A");
    Pass(10);
    startsAgain();
    EXPECT_FALSE(IsOn("SecondOffer")) << "a running offer keeps its badge";

    ApplicationLoader::CallSaveEvent();
    settings.simulatedUtc = StartUtc + 20;
    Restart();
    // The restart drops the running offer, but completing the quest picks the same run up with its
    // old start time, and this does not use up the second of its two runs.
    EXPECT_FALSE(Offers::HasOffer("A"));
    EXPECT_TRUE(startsAgain());
    EXPECT_NEAR(Offers::GetStartTimeOffer("A"), start, 0.01) << "the run goes on";

    // The run ends 60 seconds after its start and the cooldown of 100 follows, so the next can
    // start at 160. About 120 have passed here, and about 170 after the next 50.
    Pass(100);
    EXPECT_FALSE(startsAgain()) << "cooling down";
    Pass(50);
    EXPECT_TRUE(startsAgain());
    Pass(1000);
    EXPECT_FALSE(startsAgain()) << "out of runs";
}

TEST_F(TimedOffersTest, AnOfferThatThePurchaseStartsChangesNothingOfThatPurchase) {
    Offer(a + ", " + b);
    CompleteQuest();
    // Completes quest 12 while A's gold is being handed over, so B starts in the middle of the
    // purchase. The rest of the purchase must still concern A; as B can be bought only once, a
    // mix-up would mark it as bought.
    Stock::OnAddResource.Add([](int id, int) {
        if (id == Gold) QuestManager::CompleteQuest();
    });
    Press("Deal/Buy");
    Press("Accept");
    EXPECT_EQ(Stock::GetCount(Gem), 800);
    EXPECT_FALSE(Offers::HasOffer("A"));
    EXPECT_FALSE(ShopWindowManager::AlreadyPurchase("B"));
    EXPECT_TRUE(Offers::HasOffer("B"));
    EXPECT_TRUE(IsWindowOpen());
    EXPECT_EQ(TextOf("Ribbon/Label"), "B");
}

TEST_F(TimedOffersTest, ALaterOfferKeepsNothingOfAnEarlierOnesLook) {
    Offer(a + ", " + b);
    const auto colors = [] {
        std::vector<Color> all;
        for (const char* path : {"FirstOffer/Plate", "Offer/Frame", "Deal/Tag", "Frame/Entries/Entry1"}) {
            all.push_back(The<Image>(path)->color);
        }
        return all;
    };
    // Taken before an offer has coloured anything. A paints in red; B names no colour and must
    // bring these back.
    const std::vector<Color> templateColors = colors();
    CompleteQuest();
    EXPECT_NE(colors(), templateColors);
    Pass(60);
    EXPECT_FALSE(IsWindowOpen());

    CompleteQuest();
    EXPECT_EQ(colors(), templateColors);
    EXPECT_TRUE(The<Image>("Prize/Picture")->IsEnabled());
    // B's pack holds one item where A's held two, so the second entry must be put away.
    EXPECT_FALSE(IsOn("Frame/Entries/Entry2"));
    EXPECT_FALSE(IsOn("Discount"));
}

TEST_F(TimedOffersTest, WindowOnlyOffersWaitForAllWindowsAndNoEarlierTimerClosesThem) {
    Offer(a + ", B: {ShowAfterQuestId: 12, ShowOnlyWindow: true}, C: {ShowAfterQuestId: 12, ShowOnlyWindow: true}");
    CompleteQuest();
    ShopWindowManager::OpenShopOfferWindow("A");
    CompleteQuest();
    EXPECT_EQ(TextOf("Ribbon/Label"), "A");

    Press("Offer/Frame/Close");
    // A's 60 seconds run out here, while the open window belongs to another offer and must stay.
    Pass(100);
    EXPECT_TRUE(IsWindowOpen());
    // B and C both waited, and the later one is shown; closing it brings up no other window.
    EXPECT_EQ(TextOf("Ribbon/Label"), "C");
    EXPECT_FALSE(IsOn("Frame/Timer"));
    EXPECT_FALSE(Offers::HasOffer("C"));
    Press("Offer/Frame/Close");
    EXPECT_FALSE(IsWindowOpen());
}

TEST_F(TimedOffersTest, OffersBeyondThePanelsBadgesDoNotStart) {
    // The YAML anchor gives all three offers the same row, so they fall due on the same quest. The
    // panel has room for two, and the third is not started at all: its start time stays 0.
    Offer(
        "A: &quiet {ShowAfterQuestId: 11, ShowTime: 9, ShowCount: 1, NotShowOfferWindow: true}, B: *quiet, C: *quiet");
    CompleteQuest();
    EXPECT_TRUE(Offers::HasOffer("B"));
    EXPECT_FALSE(Offers::HasOffer("C"));
    EXPECT_EQ(Offers::GetStartTimeOffer("C"), 0);
    EXPECT_FALSE(IsWindowOpen());
}

}  // namespace
}  // namespace brimhold
