/*
 * Checks how the shop window builds its pages and sections from settings, which products their
 * gates let through, and how tabs, badges and notices follow. The main fixture launches one
 * catalogue whose three entries become the pages Market, Packs and Supplies, in that order; at the
 * start only Packs has something to show. Tests then complete quests, add stock or record
 * purchases, and open the shop again to see the result. A second fixture takes tabs or pages out
 * of the window itself.
 */
#include "menus/shop/ShopWindowManager.h"
#include "menus/shop/window/ShopWindowMainContent.h"
#include "support/ShopTest.h"

namespace brimhold {
namespace {

using enum ShopWindowTabType;

class ShopWindowTest : public ShopTest {
protected:
    ShopWindowTest() {
        // The anchors repeat one product with small changes. Five coin packs are listed but the
        // last is kept out of the shop, and of the three Vip packs Sequel starts hidden, so four
        // and two count towards the heights.
        Launch(R"(
  ShopWindowDatas:
    - TabDatas:
        - TabType: Trophy
          TabItemDatas: [{ProductId: Late, Type: Cost, Id: 18, Cost: {25: 1}, OpenByQuestComplete: 11}]
    - TabDatas:
        - TabType: CoinPacks
          TabItemDatas: [&coins {Type: Cost, Id: 25, Cost: {1016: 1}}, *coins, *coins, *coins,
                         {<<: *coins, NotShowInShop: true}]
        - TabType: GemPacks
          TabItemDatas: [{Type: Cost, Id: 1016, Cost: {25: 1}}]
        - TabType: Vip
          TabItemDatas:
            - &pack {Type: BigCost, Id: 900, Cost: {25: 1500}}
            - {<<: *pack, ProductId: Intro, CloseIfProductPurchase: Key}
            - {<<: *pack, ProductId: Sequel, OpenIfProductPurchase: Key, OpenByQuestComplete: 90}
    - TabDatas:
        - TabType: Resources
          TabItemDatas:
            - {ProductId: Logs, Type: Cost, Id: 7, Cost: {25: 1}, OpenByContains: true}
            - {ProductId: Both, Type: Cost, Id: 900, Cost: {25: 1}, OpenByContains: true, OpenByQuestComplete: 12}
)");
    }

    // Goes by IsShow and not by existence, since the hidden pages stay in the scene.
    static std::vector<std::string> ShownPages() {
        std::vector<std::string> names;
        for (const auto& page : Scenes::FindAll<ShopWindowMainContent>()) {
            if (page->IsShow()) names.push_back(page->object->name);
        }
        return names;
    }
    static auto Only(const char* page) { return testing::ElementsAre(page); }
    static float HeightOf(std::string_view path) { return The<RectTransform>(path)->Height(); }
};

TEST_F(ShopWindowTest, SectionsAreAsTallAsTheirRowsAndOpeningAtOneCentresIt) {
    ShopWindowManager::OpenShop(GemPacks);
    RunFor(0.6f);
    EXPECT_EQ(HeightOf("CoinPacks"), 1170);
    EXPECT_EQ(HeightOf("GemPacks"), 662);
    EXPECT_EQ(HeightOf("Vip"), 1190);
    // The three sections with 25 for each: 3022 + 75 = 3097.
    EXPECT_EQ(HeightOf("Viewport/Content"), 1170 + 662 + 1190 + 3 * 25);
    EXPECT_NEAR(The<RectTransform>("GemPacks")->WorldRect().At(Vec2(0.5f)).y,
                The<RectTransform>("Viewport")->WorldRect().At(Vec2(0.5f)).y, 1);
    EXPECT_EQ(TextOf("Intro/Buy/Label"), "1500");
    // Gems are sold in another section of the same page, and that is enough. Wood belongs to
    // Supplies, which is not the current page.
    EXPECT_TRUE(ShopWindowManager::IsContainsShopCurrentTabById(Gem));
    EXPECT_FALSE(ShopWindowManager::IsContainsShopCurrentTabById(Wood));
}

TEST_F(ShopWindowTest, AnEmptyPageIsLockedAndGivesWayToTheFirstThatHasSomething) {
    // Supplies is empty because Logs needs wood in stock and Both needs a 900 and quest 12. Market
    // is passed over too, as Late waits for quest 11, so Packs is the first page with goods.
    ShopWindowManager::OpenShop(Resources);
    RunFor(0.3f);
    EXPECT_THAT(ShownPages(), Only("Packs"));
    EXPECT_TRUE(IsOn("Tabs/Market/Lock"));
    Press("Tabs/Market");
    EXPECT_THAT(ShownPages(), Only("Packs"));

    // Quest 11 opens Late, which gives Market something to show and makes it the first page that
    // qualifies.
    CompleteQuest();
    OpenShop();
    EXPECT_THAT(ShownPages(), Only("Market")) << "opening an open shop hides the old page";
    Press("Tabs/Packs");
    EXPECT_THAT(ShownPages(), Only("Packs"));
}

TEST_F(ShopWindowTest, GatesOpenAndCloseItemsAndOneThatAppearsIsNewUntilTheShopCloses) {
    OpenShop();
    EXPECT_TRUE(IsOn("Intro"));
    EXPECT_FALSE(IsOn("Intro/New"));
    for (const char* hidden : {"Late", "Sequel", "Logs", "Both"}) EXPECT_FALSE(IsOn(hidden)) << hidden;

    ShopWindowManager::OnlyOnePurchase("Key");
    // Adding zero is enough: Logs asks whether the stock has an entry for wood, not how much there
    // is.
    Stock::Add(Wood, 0);
    Stock::Add(900, 1);
    OpenShop();
    // No quest is completed in this test. Sequel appears all the same once Key is bought, although
    // it also names quest 90, whereas Both has its 900 and still waits for quest 12.
    for (const char* shown : {"Sequel/New", "Logs/New"}) EXPECT_TRUE(IsOn(shown)) << shown;
    for (const char* hidden : {"Intro", "Both"}) EXPECT_FALSE(IsOn(hidden)) << hidden;

    Press("Shop/Close");
    EXPECT_FALSE(IsOn("Sequel/New"));
}

TEST_F(ShopWindowTest, TheButtonComesWithItsQuestAndIsMarkedForGiftsAndOnceForEachNewItem) {
    int notices = 0;
    ShopWindowManager::OnShopInformNew.Add([&] { ++notices; });
    CompleteQuest();
    CompleteQuest();
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(CanTap("ShopButton"));
    CompleteQuest();

    Press("ShopButton");
    Press("Shop/Close");
    // The gifts are still unclaimed, so closing the shop does not clear the badge. It goes only
    // after all four are claimed and the shop has been open once more.
    EXPECT_TRUE(IsOn("ShopButton/Badge"));
    Press("ShopButton");
    // Claiming wood also puts the first wood in stock, which opens Logs and marks its tab as new.
    for (const int gift : {Gem, Gold, Crystal, Wood}) ShopWindowManager::PurchaseFree(gift, 1);
    EXPECT_TRUE(IsOn("Tabs/Supplies/New")) << "the first wood";
    Press("Shop/Close");

    notices = 0;
    // Wood is already held by now, so more of it is no news.
    Stock::Add(Wood, 1);
    Stock::Add(900, 1);
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(IsOn("ShopButton/Badge"));
}

class ShopWindowLayoutTest : public ShopTest {};

TEST_F(ShopWindowLayoutTest, PagesWithoutATabAreLeftOutAndAShopWithoutPagesOpensEmpty) {
    const struct {
        const char* window;
        const char* error;
        std::vector<std::string> pages;
    } cases[] = {
        {"  /Content/Tabs/Supplies: {active: false}", "3 pages but only 2 tabs", {"Market", "Packs"}},
        {"  /Content/Tabs: {active: false}", "3 pages but only 0 tabs", {}},
        {"  /Content/Shelves: {active: false}", "the shop has no page", {}},
    };
    shopWindow = cases[0].window;
    Launch(R"(
  ShopWindowDatas:
    - TabDatas: [{TabType: Trophy, TabItemDatas: [{Type: Cost, Id: 18, Cost: {25: 1}}]}]
    - TabDatas: [{TabType: CoinPacks, TabItemDatas: [{Type: Cost, Id: 25, Cost: {1016: 1}}]}]
    - TabDatas: [{TabType: GemPacks, TabItemDatas: [{Type: Cost, Id: 1016, Cost: {25: 1}}]}]
)",
           shopWindow);
    for (const auto& c : cases) {
        // The first case is already running with its layout; the others need a restart to have
        // theirs built.
        if (c.window != shopWindow) {
            shopWindow = c.window;
            Restart();
        }
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(c.error))) << c.window;
        // Emptied in each round, so that a message from one layout cannot satisfy the next.
        errors.clear();
        std::vector<std::string> built;
        for (const auto& page : Scenes::FindAll<ShopWindowMainContent>()) {
            // Looks only for the first two pages. GemPacks belongs to the third, which has no tab
            // in the first case and is left out there.
            if (page->ContainsTabType(Trophy) || page->ContainsTabType(CoinPacks)) built.push_back(page->object->name);
        }
        EXPECT_EQ(built, c.pages) << c.window;

        // The page asked for was left out in every case, so the shop falls back to Market where it
        // has pages and otherwise opens with none. Closing must work either way.
        ShopWindowManager::OpenShop(GemPacks);
        RunFor(0.3f);
        EXPECT_EQ(ShopWindowManager::IsContainsShopCurrentTabById(Gem), false) << c.window;
        if (!c.pages.empty()) {
            EXPECT_TRUE(The<ShowableComponent>("Market")->IsShow()) << c.window;
        }
        Press("Shop/Close");
    }
}

}  // namespace
}  // namespace brimhold
