/*
 * Drives widgets through simulated frames and touches and checks what they leave behind: alpha,
 * sprites, label texts, positions and the order of their callbacks. A test builds a small scene
 * from text, looks objects up by name with `The`, then lets time pass with `RunFor`, because
 * fades, holds and double clicks depend on elapsed time. Callbacks made by `Note` append to the
 * one list `notes`, so a single comparison proves which of them ran, in what order, and that the
 * others stayed silent.
 */
#include "core/PauseManager.h"
#include "engine/platform/Screen.h"
#include "services/stock/Stock.h"
#include "support/WindowTest.h"
#include "ui/canvas/FadeAction.h"
#include "ui/resources/CostItemsPanel.h"
#include "ui/resources/NeedFewResourceItem.h"
#include "ui/widgets/ButtonHold.h"
#include "ui/widgets/DoubleClickImage.h"
#include "ui/widgets/LeftRightButtonsComponent.h"
#include "ui/widgets/ToggleSwitchComponent.h"
#include "ui/widgets/WatchRewardedButton.h"
#include "ui/windows/WindowConfirm.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using enum PointerEvent::Kind;

// Falls inside the objects that tests lay out with an empty `RectTransform`, so a touch here hits
// them.
constexpr Vec2 Middle{540, 960};

class WidgetsTest : public WindowTest {
protected:
    // Prices and rewards below refer to these two ids, and the sprite names let a test tell which
    // entity an icon shows.
    WidgetsTest() { AddEntities("{25: {Sprite: Resources/Gold}, 1016: {Sprite: Resources/Gem}}"); }

    // The callback owns its text but points back at the fixture, so it must not run after the test
    // has ended.
    std::function<void()> Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    // Keeps one touch down for the given time. The frames that run in between are what lets a
    // button measure the hold.
    void Press(float seconds) {
        Touch(Down, Middle);
        RunFor(seconds);
        Touch(Up, Middle);
    }

    std::vector<std::string> notes;
};

TEST_F(WidgetsTest, FadesRunWhilePausedAndTurnRoundWhereTheyAre) {
    Show("/Part: {from: Widgets/Showable}");
    const auto part = The<ShowableComponent>("Part");
    const auto group = part->Group();
    PauseManager::Pause();

    // The part starts out hidden, so this call changes nothing and its callback is dropped.
    part->Hide(Note("hidden already"));
    part->Show(Note("cut short"), 1);
    EXPECT_TRUE(group->interactable && group->catchesPointer);
    RunFor(0.5f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.03f);

    // Turning round starts from the alpha reached, 0.5, and spreads the way to 0 over the full
    // second. Half a second later it is therefore 0.25, where a fade at constant speed would
    // already have ended. The callback of the interrupted `Show` never runs.
    part->Hide(Note("hidden"), 1);
    EXPECT_FALSE(part->IsShow() || group->interactable || group->catchesPointer);
    RunFor(0.5f);
    EXPECT_NEAR(group->alpha, 0.25f, 0.03f);
    // Together with the half second above this makes 1.1 seconds, just past the end of the fade,
    // so "hidden" is noted.
    RunFor(0.6f);

    part->Show(Note("shown"));
    // The first `Show` is still fading in, yet the part already counts as shown. This call neither
    // restarts the fade nor gets its callback run.
    part->Show(Note("shown already"));
    RunFor(0.3f);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_THAT(notes, ElementsAre("hidden", "shown"));
}

TEST_F(WidgetsTest, ADelayedHideTakesInputUntilItsFadeEnds) {
    Show("/Part: {from: Widgets/Showable}");
    const auto part = The<ShowableComponent>("Part");
    part->ShowImmediately();
    part->HideAfter(0.5f);
    EXPECT_FALSE(part->IsShow());
    // The delay of 0.5 is over but the fade is not, so the part still catches the pointer although
    // `IsShow` has been false since the call. The fade ends between 0.7 and 0.8 seconds.
    RunFor(0.7f);
    EXPECT_TRUE(part->Group()->catchesPointer);
    RunFor(0.1f);
    EXPECT_FALSE(part->Group()->catchesPointer);
    EXPECT_EQ(part->Group()->alpha, 0);
}

TEST_F(WidgetsTest, APriceIsRedWhereTheStockFallsShort) {
    Show("/Price: {from: Widgets/CostItemsPanel}");
    const auto panel = The<CostItemsPanel>("Price");
    // Adds the difference, so the stock is exactly 100 whatever it held before.
    Stock::Add(25, 100 - Stock::GetCount(25));

    // A price equal to the stock can be paid: 100 of 100 stays plain, while 101 of 100 gets the
    // colour tag.
    panel->SetCosts({{{25, 100}, {25, 101}, {1016, 1500}, {25, 1}}});
    EXPECT_EQ(The<Text>("First/Label")->text, "100");
    EXPECT_EQ(The<Text>("Second/Label")->text, "<color=#FF4E4E>101</color>");
    EXPECT_EQ(The<Image>("Third/Icon")->sprite.Name(), "Resources/Gem");
    EXPECT_FLOAT_EQ(The<RectTransform>("Price/Back")->Width(), 3.3f);

    // A single cost reuses the panel, so the second cell left from the longer list has to
    // disappear and the row has to move.
    panel->SetCost(25, 5);
    EXPECT_FALSE(Scenes::FindObject("Row/Second"));
    EXPECT_FLOAT_EQ(The<Transform>("Price/Row")->LocalPosition().x, 1.08f);
}

TEST_F(WidgetsTest, AConfirmationReplacesAnUnansweredOneAndIsAnsweredOnce) {
    Show(
        "/Popup: {from: Windows/Confirm, /Frame/Content/Offer/Rewards: {/Reward3: remove, /Reward4: remove,"
        " /Reward5: remove, /Reward6: remove, /Reward7: remove, /Reward8: remove}}");
    const auto popup = WindowConfirm::Instance();
    // Counts afresh at each call, because the popup is filled again several times.
    const auto cellsShown = [&] { return popup->object->GetAllInChildren<RewardAdWorldPromoItem>().size(); };

    // Three rewards show as two cells in this popup, whose other cells were removed above.
    popup->ShowWindowConfirm(Note("old"), {}, "", {{25, 1}, {1016, 2}, {7, 3}}, 25, 10);
    EXPECT_EQ(cellsShown(), 2u);
    // The popup is still open and unanswered. The new question takes over its cells and its
    // callbacks, so "old" is never noted.
    popup->ShowWindowConfirm(Note("bought"), {}, "", 1016, 5, 25, 2000, "Gems");
    EXPECT_EQ(cellsShown(), 1u);
    EXPECT_EQ(The<Text>("Price/Label")->text, "2K");

    RunFor(0.3f);
    const Vec2 accept = The<Transform>("Accept")->Position();
    TapAt(accept);
    // Lands on the same point after the answer was given, and must not add a second "bought".
    TapAt(accept);

    // Without rewards no cell is left over from the last question. Closing the popup counts as
    // declining.
    popup->ShowWindowConfirm({}, Note("declined"), "Sure?");
    EXPECT_EQ(cellsShown(), 0u);
    EXPECT_TRUE(Scenes::FindObject("Accept/Label"));
    Tap("Frame/Close");
    EXPECT_THAT(notes, ElementsAre("bought", "declined"));
    EXPECT_FALSE(popup->IsShow());
}

TEST_F(WidgetsTest, ThePagerStopsAtItsBoundsAndLooksInactiveThere) {
    Show("/Pager: {from: Widgets/Pager}");
    const auto pager = The<LeftRightButtonsComponent>("Pager");
    std::vector<int> pages;
    // Pages reached by the left button are stored as negative numbers, so one list shows direction
    // as well as page.
    pager->Init([&](int page) { pages.push_back(-page); }, [&](int page) { pages.push_back(page); });
    pager->UpdateLastNum(2);
    pager->UpdateCurrNum(0);
    EXPECT_EQ(The<Image>("Left")->sprite.Name(), "Kit/ButtonGrey");

    // From page 0 the first Left does nothing, the Rights give 1 and 2, the third Right stops at
    // the bound, and the last Left returns to 1, stored as -1.
    for (const char* button : {"Left", "Right", "Right", "Right", "Left"}) Tap(button);
    EXPECT_THAT(pages, ElementsAre(1, 2, -1));
    EXPECT_EQ(The<Image>("Left")->sprite.Name(), "Kit/ButtonBlue");
}

TEST_F(WidgetsTest, ASwitchFlipsAndReportsItsNewState) {
    Show("/Switch: {from: Widgets/ToggleSwitch}");
    std::vector<bool> states;
    // Setting the initial state is not reported: after one tap the list holds just the new state.
    The<ToggleSwitchComponent>("Switch")->Init(true, [&](bool on) { states.push_back(on); });
    Tap("Switch");
    // Lets the handle finish its slide, since its position is compared exactly.
    RunFor(0.3f);
    EXPECT_THAT(states, ElementsAre(false));
    EXPECT_EQ(The<Text>("Handle/Label")->text, "OFF");
    EXPECT_EQ(The<Transform>("Handle")->LocalPosition().x, -56);
    EXPECT_FALSE(The<Image>("Fill")->IsEnabled());
}

TEST_F(WidgetsTest, ARewardedButtonSaysThatNothingIsReadyUnlessItIsStopped) {
    Show("/Watch: {from: Widgets/RewardedButton}");
    const auto button = The<WatchRewardedButton>("Watch");
    button->Init(Note("rewarded"), Note("started"), Note("not ready"));
    // While stopped, the button swallows the tap without a callback. The single note comes from
    // the tap after `StartWork`.
    button->StopWork();
    Tap("Watch");
    button->StartWork();
    Tap("Watch");
    EXPECT_THAT(notes, ElementsAre("not ready"));
}

TEST_F(WidgetsTest, AHoldButtonTellsTapsFromHoldsAndRemindsAtTheFifthTap) {
    Show("/Hold: {RectTransform: {}, ButtonHold: {isHoldButton: true}}\n/Notes: {from: Widgets/Notifications}");
    const auto hold = The<ButtonHold>("Hold");
    hold->onClickAction.Add(Note("click"));
    hold->onHoldAction.Add(Note("hold"));
    // 0.1 seconds is a click and 2.1 a hold. A press of 1 second is too long for the one and too
    // short for the other, so it reports nothing.
    for (const float seconds : {0.1f, 1.f, 2.1f}) Press(seconds);
    EXPECT_THAT(notes, ElementsAre("click", "hold"));

    Touch(Down, Middle);
    RunFor(1);
    // Switching the object off in mid-press cancels the press, so lifting the finger is neither
    // click nor hold.
    hold->object->SetActive(false);
    Touch(Up, Middle);
    hold->object->SetActive(true);

    // Four clicks join the two earlier notes, which makes 6 and shows that the cancelled press
    // added none. The click from before the hold does not count towards the reminder, or it would
    // appear here already.
    for (int tap = 0; tap < 4; ++tap) TapAt(Middle);
    EXPECT_EQ(notes.size(), 6u);
    EXPECT_EQ(The<Text>("Box/Label")->text, "");
    TapAt(Middle);
    EXPECT_EQ(The<Text>("Box/Label")->text, "Press & Hold");
}

TEST_F(WidgetsTest, ADoubleClickIsATapSoonAfterTheOneBefore) {
    Show("/Image: {RectTransform: {}, DoubleClickImage: {}}");
    int reports = 0;
    The<DoubleClickImage>("Image")->action.Add([&] { ++reports; });
    // A tap that completes one pair also begins the next: the third, 0.3 seconds after the second,
    // reports again. A gap of 0.6 seconds is too long.
    for (const auto& [pause, expected] : {std::pair{0.f, 0}, {0.3f, 1}, {0.3f, 2}, {0.6f, 2}}) {
        RunFor(pause);
        TapAt(Middle);
        EXPECT_EQ(reports, expected);
    }
}

TEST_F(WidgetsTest, ActionsQueuedDuringAFadeAllRunInItsDarkness) {
    Show("/Fade: {from: Widgets/Fade}");
    // The first action throws. It is counted as one fault, and neither the second action nor the
    // end of the pause may be lost through it.
    FadeAction::Fade([] { throw std::runtime_error("broken"); }, true);
    RunFor(0.1f);
    EXPECT_TRUE(PauseManager::IsPause());
    // Queued while the screen is still darkening. Writing down the alpha at the moment of the call
    // proves that the action waited for full darkness.
    FadeAction::Fade([&] { notes.push_back(fmt::format("at {}", The<Image>("Fade")->color.a)); });
    RunFor(0.5f);
    EXPECT_THAT(notes, ElementsAre("at 1"));
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_FALSE(PauseManager::IsPause());
    EXPECT_EQ(The<Image>("Fade")->color.a, 0);
}

TEST_F(WidgetsTest, APageKeepsClearOfANotchWhileItsBackdropFillsTheScreen) {
    Screen::SetSafeInsets({.top = 40, .bottom = 20});
    Show("/Page: {from: Windows/Page}");
    // One unit of inset takes two canvas units here: 1920 - 2 * 40 = 1840 at the top and 2 * 20 =
    // 40 at the bottom.
    EXPECT_NEAR(The<RectTransform>("Page")->WorldRect().max.y, 1840, 0.01f);
    EXPECT_NEAR(The<RectTransform>("Page")->WorldRect().min.y, 40, 0.01f);
    EXPECT_GE(The<RectTransform>("Backdrop")->WorldRect().max.y, 1920);
}

TEST_F(WidgetsTest, APictureGrowsWithATallerScreen) {
    Screen::SetWindowSize({1080, 2400});
    Show("/Picture: {AspectRationScaler: }");
    EXPECT_NEAR(The<Transform>("Picture")->LocalScale().x, 1.507f, 0.001f);
}

TEST_F(WidgetsTest, AWorldCounterShowsWhatIsOwnedOutOfWhatIsNeeded) {
    const Sprite gem = Sprite::Load("Resources/Gem");
    // The needed amount is passed first and the owned one second, the reverse of their order in
    // the label.
    Spawn("from: Widgets/NeedFewResource")->Get<NeedFewResourceItem>()->UpdateValues(1550, 250, gem);
    EXPECT_EQ(The<WorldText>("Count")->text, "250/1.5K");
    EXPECT_EQ(The<WorldSprite>("Icon")->sprite, gem);
}

}  // namespace
}  // namespace brimhold
