/*
 * Checks the messages shown to the player: queued banners, notices and bubbles at a point, status
 * tips, hints in the world and the tutorial arrow. Each case puts up the shipped widget, asks for
 * a message and then follows its text, place and visibility over time. The waits are tuned to the
 * display times passed in, so the two must be changed together.
 */
#include "core/PauseManager.h"
#include "data/pool/PrefabsManager.h"
#include "engine/scene/Templates.h"
#include "support/WindowTest.h"
#include "ui/notifications/GameNotificationPanel.h"
#include "ui/notifications/GameNotifications.h"
#include "ui/tips/Tip.h"
#include "ui/tips/TipView.h"
#include "ui/tips/TutorialArrowManager.h"
#include "ui/tips/WindowTip.h"

namespace brimhold {
namespace {

using MessagesTest = WindowTest;

TEST_F(MessagesTest, BannersTakeTurnsAndAWaitingTextIsQueuedOnce) {
    // Sent with no panel to show it, this text is dropped: the first banner below is "One".
    GameNotifications::Show("Before there is a panel");
    Show("/Panel: {from: Widgets/Notifications}");
    // The second "Two" is dropped because the same text is still waiting. The last "One" is kept,
    // since the first is already on show and no longer in the queue.
    for (const char* text : {"One", "Two", "Two", "One"}) GameNotifications::Show(text, 1);

    RunFor(0.75f);
    for (const char* text : {"One", "Two", "One"}) {
        EXPECT_EQ(The<Text>("Banner/Label")->text, text);
        EXPECT_EQ(The<RectTransform>("Banner")->AnchoredPosition().x, -380);
        EXPECT_EQ(The<CanvasGroup>("Banner")->alpha * The<CanvasGroup>("Panel")->alpha, 1);
        // One banner's whole turn, display time of 1 s included, so every check falls at the same
        // point of a turn.
        RunFor(1.52f);
    }
    EXPECT_EQ(The<CanvasGroup>("Banner")->alpha, 0);
}

TEST_F(MessagesTest, ANoticeStandsBesideItsPointAndLeavesABannerItsTime) {
    Show("/Panel: {from: Widgets/Notifications}");
    const auto box = The<RectTransform>("Box");
    GameNotifications::Show("A long stay", 5);

    GameNotifications::Show({1030, 960, 7}, "Nine long", 1);
    // The box keeps 200 from the right edge, 1080 - 200 = 880, and stands 150 above the point. The
    // point's depth is dropped.
    EXPECT_EQ(box->Position(), Vec3(880, 1110, 0));
    EXPECT_EQ(box->Height(), 120);
    GameNotifications::Show({10, 1536, 0}, "Ten longer", 1);
    // Held 200 from the left edge, and for this higher point 150 below it: 1536 - 150 = 1386. One
    // more character doubles the height.
    EXPECT_EQ(box->Position(), Vec3(200, 1386, 0));
    EXPECT_EQ(box->Height(), 240);

    // The notice's second is over, but the panel must stay visible for the banner, which has 5 s.
    RunFor(2);
    EXPECT_EQ(The<CanvasGroup>("Box")->alpha, 0);
    EXPECT_EQ(The<CanvasGroup>("Panel")->alpha, 1);
}

TEST_F(MessagesTest, ANewBubbleRestartsTheTimerAndStaysOnTheScreen) {
    Show("/Bubble: {from: Widgets/WindowTip}");
    const auto tip = The<WindowTip>("Bubble");
    tip->ShowTip("First", {500, 500, 0}, 1);
    EXPECT_EQ(tip->transform->Position(), Vec3(500, 650, 0));
    RunFor(0.8f);

    tip->ShowTip("Second", {1000, 500, 0}, 1);
    EXPECT_EQ(The<RectTransform>("Bubble")->WorldRect().max.x, 1080);
    // Now 1.6 s after the first bubble, whose timer of 1 s would have hidden the tip had it not
    // been replaced.
    RunFor(0.8f);
    EXPECT_EQ(The<CanvasGroup>("Bubble")->alpha, 1);
    RunFor(0.5f);
    EXPECT_EQ(The<CanvasGroup>("Bubble")->alpha, 0);
}

TEST_F(MessagesTest, AStatusTipPopsUpAndShrinksAwayWhilePaused) {
    Show("/Tip: {from: Widgets/Tip}");
    const auto tip = The<Tip>("Tip");
    PauseManager::Pause();
    tip->Show(TipType::LoadingAd);
    RunFor(1.8f);
    EXPECT_EQ(The<Text>("Tip/Label")->text, "Loading ad...");
    EXPECT_EQ(tip->transform->LocalScale(), Vec3(1));
    RunFor(0.3f);
    EXPECT_EQ(tip->transform->LocalScale(), Vec3(0));
}

TEST_F(MessagesTest, AWorldHintRisesAndReturnsToItsPool) {
    const auto hint = PrefabsManager::Instantiate(Templates::Named("Widgets/TipView")->Get<PrefabComponent>());
    hint->object->Get<TipView>()->StartAnimation({1, 0, 2}, 3, PlayerUpgradeType::Axe);
    // The hint for level 3 logs a single error that mentions "Axe2", yet the animation goes on and
    // the label is still written.
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("Axe2")));
    RunFor(2);
    EXPECT_EQ(The<WorldText>("Need")->text, "Need 3 lvl");
    EXPECT_EQ(hint->transform->Position(), Vec3(1, 3, 2));
    RunFor(0.3f);
    EXPECT_TRUE(hint->InPoolNow());
}

TEST_F(MessagesTest, TheOneArrowFollowsItsTarget) {
    AddEntities("PrefabsManagerData: {Prefabs: ['@Widgets/TutorialArrow']}");
    const Ref<Transform> target = SceneObject::Create("Target")->transform;
    TutorialArrowManager::CreateArrow(target, {});
    // Asking again leaves one arrow, now with the new offset. With the target at (0, 0, 5) it
    // stands at (1, 4, 5): the offset added, and 4 above.
    TutorialArrowManager::CreateArrow(target, {1, 0, 0});
    const auto arrows = Scenes::FindAll<PrefabComponent>();
    ASSERT_EQ(arrows.size(), 1u);

    target->SetPosition({0, 0, 5});
    Step();
    EXPECT_EQ(arrows[0]->transform->Position(), Vec3(1, 4, 5));
    TutorialArrowManager::DeleteArrow();
    EXPECT_TRUE(arrows[0]->InPoolNow());
}

}  // namespace
}  // namespace brimhold
