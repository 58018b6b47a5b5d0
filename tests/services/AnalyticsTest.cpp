/*
 * Raises analytics events through the static calls and compares what was recorded, either as ids
 * or as whole JSON lines. Plain events are recorded at once, while merged events and resource
 * flows collect first and go out on a timer, at a save or at the next start. Tests of the second
 * kind therefore drive simulated time, save events and restarts themselves.
 */
#include "services/analytics/Analytics.h"

#include "core/ApplicationLoader.h"
#include "engine/platform/Files.h"
#include "save/SaveLoadDataManager.h"
#include "services/analytics/AnalyticsCache.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/stock/Stock.h"
#include "support/GameTest.h"

namespace brimhold {
namespace {

using AnalyticsTest = GameTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(AnalyticsTest, AnIdIsTheNameAndTheValues) {
    // An id is the event's name and its values joined by colons, without the parameter names. The
    // empty value of b still takes its place, which gives the double colon in "Mixed:1::True".
    Analytics::CustomEvent("Mixed",
                           {{"a", 1}, {"b", {}}, {"c", true}, {"d", 0.5f}, {"e", GameAnalResType::Lab}, {"f", "x"}});
    Analytics::Teleport();
    // The number that marks a copy is cut from the object's name, so "Archer (2)" is reported as
    // Archer.
    Analytics::PlayerOnDeath(SceneObject::Create("Archer (2)"), 4);
    Analytics::OnFinishLevel({1020, 1, 6}, {.isComplete = true, .experience = 80, .levelTime = 95, .averageFps = 58});
    EXPECT_THAT(AnalyticsIds(), ElementsAre("Mixed:1::True:0.5:Lab:x", "Teleport:Default", "player_death:Archer:4",
                                            "CheckFPS:58", "OnFinishLevel:1020:1:6:95"));
    // This line has no id, so the list above can't show it. It is found by position: index 4,
    // straight after CheckFPS.
    EXPECT_EQ(AnalyticsLines().at(4),
              R"({"type":"gameFinished","locationId":1020,"levelIndex":1,"level":6,"completed":true,"score":80.0})");
}

TEST_F(AnalyticsTest, NamedEventsKeepTheirShape) {
    Analytics::OnBuildingUpgrade(304, 1, 2);
    Analytics::OnStartNewQuest(90, 3);
    Analytics::EnemyOnDeath(SceneObject::Create("Archer (2)"), 7, 306);
    Analytics::OpenNewTile("t", 2, "Meadow", 1.5f);
    Analytics::ChangeResources(25, 10, 7, 1);
    Analytics::OnTicketUse("Shop", "Gem", 5);
    Analytics::OnWatchRewardedAd("Popup", "25");
    // Two additions of the same resource must leave a single add_resource entry.
    for (const int count : {1, 2}) Analytics::StockOnAddResource(25, count);
    EXPECT_THAT(AnalyticsIds(),
                ElementsAre("OnBuildingUpgrade:304:1:2", "quest_start:0:90:3", "enemy_death:7_306:Archer:0",
                            "open_tile:t:2:Meadow:1.5", "change_resources:25:10:7:1:0", "ticket_use:Shop:Gem:5:0",
                            "RewardedVideo:Popup:25:null:null", "add_resource:25:0"));
}

TEST_F(AnalyticsTest, MergedEventsGoOutEveryFourthMinuteOrAtTheNextStart) {
    Analytics::Initialization();
    // The three equal events merge into one with value 3, while the two frame rates merge into
    // their mean, (50 + 60) / 2 = 55.
    for (int i = 0; i < 3; ++i) Analytics::OnOneOfThreeCardGet(1, 2);
    for (const float fps : {50.0f, 60.0f}) Analytics::CustomEvent("Fps", {}, fps, AnalyticsCacheMergeType::Average);
    // These steps make 239 seconds, one short of four minutes; the four steps after the check
    // complete the 240.
    Step(239 * 4, 0.25f);
    EXPECT_THAT(AnalyticsLines(), IsEmpty());
    Step(4, 0.25f);
    EXPECT_THAT(AnalyticsLines(), ElementsAre(R"({"type":"design","id":"CardGet:1:2","value":3.0})",
                                              R"({"type":"design","id":"Fps","value":55.0})"));

    // This event is still waiting when the game is saved, so it has to survive the restart and go
    // out at the next initialization. CardGet and Fps must not be sent twice.
    Analytics::OnOneOfThreeCardSet(1, 2);
    SaveLoadDataManager::Save("QuestManagerSave", "{}");
    ApplicationLoader::CallSaveEvent();
    Restart();
    Analytics::Initialization();
    EXPECT_THAT(AnalyticsIds(), ElementsAre("CardGet:1:2", "Fps", "CardSet:1:2"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(AnalyticsTest, AStoredMeanOfNoValuesIsNotSent) {
    // A mean is stored as a sum and a count, so a count of 0 or -3 can't be divided by: both
    // events are dropped with an error each. CardGet has no count, is taken as a plain sum and
    // still goes out.
    SaveLoadDataManager::Save(AnalyticsCache::SAVE_KEY, R"({"events": {"Fps": 120, "Zone": 90, "CardGet": 2},
                                                            "averageEventsCount": {"Fps": 0, "Zone": -3}, "id": 0})");
    Analytics::Initialization();
    EXPECT_THAT(AnalyticsLines(), ElementsAre(R"({"type":"design","id":"CardGet","value":2.0})"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Fps"), HasSubstr("Zone")));
}

TEST_F(AnalyticsTest, ResourceFlowsAreSummedUntilASavePass) {
    Stock::Add(StaticIds::Gold, 4);
    Stock::Take(StaticIds::Gold, 3, GameAnalResType::PlayerUpgrade);
    Stock::Add(StaticIds::Gem, 1, GameAnalResType::EnemyDeath);
    // Only 1 gold is left here, yet the flow counts what was asked: 3 + 10 = 13. The first
    // addition names no source and gives no line.
    Stock::Take(StaticIds::Gold, 10, GameAnalResType::PlayerUpgrade);
    ApplicationLoader::CallSaveEvent();
    // The second save finds the sums already sent, so no further lines may appear.
    ApplicationLoader::CallSaveEvent();
    EXPECT_THAT(
        AnalyticsLines(),
        ElementsAre(HasSubstr(R"("Sink","currency":"Coin","amount":13,"itemType":"PlayerUpgrade","itemId":"25")"),
                    HasSubstr(R"("Source","currency":"Resource","amount":1,)")));
}

TEST_F(AnalyticsTest, TheFileIsBoundedAndKeepsTheNewest) {
    const std::string filler(AnalyticsSink::MaxFileSize / 10, 'x');
    // Thirty events of a tenth of the limit each come to about three times what one file may hold,
    // which forces old events out.
    for (int i = 0; i < 30; ++i) Analytics::CustomEvent(filler);
    Analytics::OnReRollCard();
    EXPECT_EQ(AnalyticsIds().back(), "ReRoll");
    for (const std::string_view name : {AnalyticsSink::FileName, AnalyticsSink::OlderFileName}) {
        EXPECT_LE(Files::Size(DataFolder::Path() / name), AnalyticsSink::MaxFileSize);
    }
}

}  // namespace
}  // namespace brimhold
