/*
 * Checks two offers that pay for watching an advertisement: a popup that spends stored points and
 * a window that stands in the world. Tests give the popup its rows as configuration text, move
 * quests and the clock, and let a test advertiser finish or break off an advertisement. The popup
 * waits 3 seconds, shows for 5, and holds at most 5 points, regaining one per 600 seconds.
 */
#include "core/UnixTime.h"
#include "core/WorldManager.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menus/offers/ads/PopupRewardAdOffer.h"
#include "menus/offers/promo/RewardAdWorldPromoWindowController.h"
#include "support/ShopTest.h"
#include "support/TestAds.h"

namespace brimhold {
namespace {

class AdOffersTest : public ShopTest {
protected:
    void Start(const std::string& rows) {
        AddEntities(fmt::format(R"(
SpecialOfferDataManager:
  PopupRewardAdOfferData:
    {{CooldownTime: 3, ShowTime: 5, MaxRewardPointsCount: 5, RewardPointCooldown: 600, ResourceCountScale: {{{}}}}}
)",
                                rows));
        Show("/Popup: {from: Offers/AdPopup}\n/Notifications: {from: Widgets/Notifications}");
        popup = The<PopupRewardAdOffer>("Popup");
        // As after two levels have loaded.
        WorldManager::OnInitialization.Raise();
        WorldManager::OnInitialization.Raise();
    }

    const std::string gold = "25: {DefaultCount: 100, QuestId: 11, Priority: 3, ScaleCount: {2: 2, 0: 1, 1: 1.5}}";
    Ref<PopupRewardAdOffer> popup;
};

TEST_F(AdOffersTest, ThePopupComesAfterItsCooldownAndPaysOnlyForAWholeAdvertisement) {
    Start(gold);
    QuestManager::CompleteQuest();
    QuestManager::MoveToNextQuest();
    RunFor(1.8f);
    // 1.8 seconds fall short of the 3-second cooldown; 3.3 pass it.
    EXPECT_FALSE(IsOn("AdOffer"));
    RunFor(1.5f);
    // The row's 100 times 1.5, the factor under key 1.
    EXPECT_EQ(TextOf("AdOffer/Count"), "150");

    Tap("AdOffer");
    const auto texts = Scenes::FindAll<Text>();
    EXPECT_TRUE(std::ranges::any_of(texts, [](auto text) { return text->text == "RewardedAd is not ready"; }));
    const auto ads = TestAds::Connect();
    Tap("AdOffer");
    // Broken off, the advertisement pays nothing and leaves the offer up to be tapped again.
    ads->Finish(false);
    EXPECT_EQ(Stock::GetCount(Gold), 0);

    Tap("AdOffer");
    ads->Finish();
    EXPECT_EQ(ads->lastPlacement, "PopupRewardAdOffer");
    EXPECT_EQ(Stock::GetCount(Gold), 150);
    EXPECT_EQ(popup->GetRewardsPointsCount(), 4);
    EXPECT_FALSE(IsOn("AdOffer"));
}

TEST_F(AdOffersTest, ALateAdvertisementPaysAndUsesUpTheOfferThatItWasStartedFor) {
    Start("1016: {DefaultCount: 5, QuestId: 11, Priority: 1, LimitCount: 1}");
    const auto ads = TestAds::Connect();
    EXPECT_EQ(popup->GetRandomId(), PopupRewardAdOffer::NoOffer);
    CompleteQuest();
    popup->StartWork();
    Step();
    Tap("AdOffer");
    // Outlasts the 5 seconds on show, and another offer then takes the place of the first before
    // the advertisement ends. The payment must still be the 5 gems it was started for, and must
    // use up that row's limit of 1.
    RunFor(5.1f);
    popup->ShowItem(Gold, 999, 5);

    ads->Finish();
    EXPECT_EQ(Stock::GetCount(Gem), 5);
    EXPECT_EQ(Stock::GetCount(Gold), 0);
    EXPECT_EQ(popup->GetRandomId(), PopupRewardAdOffer::NoOffer);
}

TEST_F(AdOffersTest, RowsAreChosenByTheirWeights) {
    Start(gold + ", 1016: {QuestId: 11, Priority: 1}, 7: {QuestId: 12, Priority: 50}");
    CompleteQuest();
    OrderedMap<int, int> times;
    for (int draw = 0; draw < 1000; ++draw) ++times[popup->GetRandomId()];
    // Weights 3 and 1 give gold three quarters of 1000 draws; the tolerance of 50 is over three
    // standard deviations of about 14. The row weighing 50 waits for quest 12, so it is not drawn,
    // as the sum below shows.
    EXPECT_NEAR(times[Gold], 750, 50);
    EXPECT_EQ(times[Gold] + times[Gem], 1000);
}

TEST_F(AdOffersTest, PointsAccrueWhileTheGameIsClosedAndAFullStoreStartsItsTimerWhenSpent) {
    // Saved before Start so that the popup finds it. 1500 seconds make two points of 600 and leave
    // 300 over: 2 + 2 = 4, with the fifth due in another 300.
    SaveLoadDataManager::Save(
        PopupRewardAdOfferSave::SaveKey,
        PopupRewardAdOfferSave{.AvailableRewardsCount = 2, .RewardPointStartCooldown = UnixTime::TimeSeconds() - 1500});
    Start(gold);
    const auto pointsAfter = [&](double seconds) {
        Clock::Advance(seconds);
        RunFor(1.1f);
        return popup->GetRewardsPointsCount();
    };
    EXPECT_EQ(pointsAfter(290), 4);
    EXPECT_EQ(pointsAfter(10), 5);
    EXPECT_EQ(pointsAfter(5000), 5);
    // The store was full, so the next 600 seconds count from here. Had the 5000 already past
    // counted, the point would be back at once.
    popup->RemoveRewardPoint();
    EXPECT_EQ(pointsAfter(590), 4);
    EXPECT_EQ(pointsAfter(10), 5);
}

TEST_F(AdOffersTest, ThePromotionWindowShowsWhatItIsGivenAndClosesOnAnAnswer) {
    Spawn("from: Offers/WorldPromo");
    const auto ads = TestAds::Connect();
    const auto promo = RewardAdWorldPromoWindowController::Instance();
    std::string answers;
    const auto open = [&](const OrderedMap<int, int>& rewards) {
        promo->UpdateContent("Gifts", rewards);
        promo->UpdateFreeButton([&] { answers += "free "; }, "Take");
        promo->UpdateRewardButton([&] { answers += "watched"; }, "Promo", {}, "Double", false);
        promo->OpenWindowData({1, 0, 2});
    };

    open({{Gold, 1}, {Helm, 1}, {Gem, 1}, {Wood, 1}});
    // The window stands 3 above the point it was given.
    EXPECT_EQ(promo->transform->Position(), Vec3(1, 3, 2));
    EXPECT_EQ(The<Transform>("Rewards")->LocalScale(), Vec3(1.2f));
    EXPECT_EQ(The<Image>("Reward2")->color.Hex(), "70CC43");
    for (const char* unused : {"Single", "Buy", "WatchAlone", "Reward5"}) EXPECT_FALSE(IsOn(unused)) << unused;
    The<Button>("Free")->onClick.Raise();
    EXPECT_FALSE(promo->IsWindowOpen());

    open({{Gold, 1}, {Gem, 1}, {Wood, 1}});
    EXPECT_EQ(The<Transform>("Rewards")->LocalScale(), Vec3(1.45f));
    The<Button>("Watch")->onClick.Raise();
    ads->Finish();
    EXPECT_EQ(answers, "free watched");
    EXPECT_FALSE(IsOn("Rewards"));
}

}  // namespace
}  // namespace brimhold
