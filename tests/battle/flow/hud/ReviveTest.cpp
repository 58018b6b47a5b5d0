/*
 * Checks the offer to revive: when it may be made, how long it stays open and what it answers.
 * Each opening passes a callback that stores the answer, so the list shows both the outcome and
 * that it came once. The offer pauses the game, yet its own clock must go on.
 */
#include "battle/flow/hud/PopupRewardPlayerRevive.h"
#include "core/ApplicationLoader.h"
#include "core/PauseManager.h"
#include "core/WorldManager.h"
#include "engine/ui/Text.h"
#include "support/TestAds.h"
#include "support/WindowTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReviveTest : public WindowTest {
protected:
    ReviveTest() { Place(); }

    // Puts the window up and then announces the initialization, in that order so the popup is
    // there to hear it. It has to be repeated after a restart.
    void Place() {
        Show("/Revive: {from: Windows/Revive}");
        popup = The<PopupRewardPlayerRevive>("Revive");
        WorldManager::OnInitialization.Raise();
    }

    void Open() {
        popup->OpenReward([this](bool revive) { answers.push_back(revive); });
        RunFor(0.5f);
    }

    Ref<PopupRewardPlayerRevive> popup;
    std::vector<bool> answers;
};

TEST_F(ReviveTest, TheFirstRequestOnADeviceIsRefusedAndOffersKeepTheirDistance) {
    EXPECT_FALSE(popup->CanRevive());
    // The refusal has to be saved, or the restarted game would count its next request as the first
    // again.
    ApplicationLoader::CallSaveEvent();
    Restart();
    Place();
    EXPECT_TRUE(popup->CanRevive());

    Open();
    Tap("Frame/Close");
    // 470 steps of 0.25 s make 117.5 s, still too soon. Another 20 bring it to 122.5 s, so the
    // distance ends between the two.
    Step(470, 0.25f);
    EXPECT_FALSE(popup->CanRevive());
    Step(20, 0.25f);
    EXPECT_TRUE(popup->CanRevive());
}

TEST_F(ReviveTest, TheRingRunsOutDuringThePauseAndAnEarlyTapOutsideIsIgnored) {
    Open();
    // Half a second after opening, a tap outside could be a leftover from the battle and must not
    // close the offer. At 1.6 s, further down, it does.
    TapAt({20, 20});
    RunFor(3);
    EXPECT_TRUE(PauseManager::IsPause());
    // Opening took 0.5 s and 3 s followed, so 6.5 s of ten are left, shown rounded up. Seven more
    // seconds pass the end.
    EXPECT_EQ(The<Text>("Seconds")->text, "7s");
    EXPECT_THAT(answers, IsEmpty());
    RunFor(7);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(PauseManager::IsPause());

    Open();
    RunFor(1.1f);
    TapAt({20, 20});
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(ReviveTest, AnAdvertisementStopsTheClockAndAnswersOnce) {
    const auto ads = TestAds::Connect();
    for (const bool watched : {true, false}) {
        Open();
        Tap("Watch");
        // Eleven seconds would use up the whole ring, but the answer still comes from the
        // advertisement.
        RunFor(11);
        ads->Finish(watched);
    }
    Open();
    Tap("Watch");
    // Closing and finishing both happen during one offer, and only one answer may come of it.
    Tap("Frame/Close");
    ads->Finish();
    EXPECT_THAT(answers, ElementsAre(true, false, false));
}

}  // namespace
}  // namespace brimhold
