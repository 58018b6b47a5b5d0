/*
 * Checks the interface animations by running game time forward and reading scale, alpha, position
 * or text at chosen moments. The waits within a test add up, so changing one shifts the later
 * checks. Many cases interrupt an animation midway, by a second start, a stop or a destroyed
 * component, to see that nothing left pending acts afterwards. Callbacks append characters to
 * `events`, which records both their number and their order.
 */
#include "core/PauseManager.h"
#include "engine/ui/Text.h"
#include "support/WindowTest.h"
#include "ui/animation/ButtonIdleAnimation.h"
#include "ui/animation/ButtonPunch.h"
#include "ui/animation/ButtonShow.h"
#include "ui/animation/CountIncreaseTextAnim.h"
#include "ui/animation/DelayShow.h"
#include "ui/animation/PlayGlowItemComponent.h"
#include "ui/animation/ScrollingBackAnim.h"
#include "ui/animation/ShowOneByOneAnim.h"
#include "ui/animation/ShowWorldElements.h"
#include "ui/flight/FlyAnimItem.h"
#include "ui/flight/FlyResourcesAnim.h"

namespace brimhold {
namespace {

class AnimationsTest : public WindowTest {
protected:
    static float ScaleOf(std::string_view path) { return The<Transform>(path)->LocalScale().x; }

    // Marks the end of the whole flight with '!' and the landing of an icon with '.', so three
    // icons leave "...!".
    void Fly(int amount) {
        FlyResourcesAnim::PlayFlyResourceAnim(
            25, amount, {100, 1800, 0}, [this] { events += '!'; }, [this] { events += '.'; });
    }

    std::string events;
};

// Up to 9 there is an icon for each unit; 10 and 899 both give 9, 1000 gives 10, and 2099 already
// reaches the 20 that 5000 gets. Zero and negative amounts give none.
TEST(FlyResourcesAnim, UsesMoreIconsForMoreUpToALimit) {
    const struct {
        int amount, icons;
    } cases[] = {{-3, 0}, {0, 0}, {5, 5}, {10, 9}, {899, 9}, {1000, 10}, {2099, 20}, {5000, 20}};
    for (const auto& c : cases) EXPECT_EQ(FlyResourcesAnim::IconCount(c.amount), c.icons) << c.amount;
}

TEST_F(AnimationsTest, IconsSpreadToAlternateSidesAndLandEvenInAPause) {
    AddEntities("{25: {Sprite: Resources/Gold}, PrefabsManagerData: {Prefabs: ['@Widgets/FlyIcon']}}");
    Show("");
    // A flight of nothing makes no icon and calls neither callback: the three icons and the single
    // '!' below belong to the second flight.
    Fly(0);
    Fly(3);
    RunFor(1.1f);
    const auto icons = Scenes::FindAll<FlyAnimItem>();
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_GE(icons[0]->transform->LocalPosition().x, 70);
    EXPECT_LT(icons[1]->transform->LocalPosition().x, 0);
    EXPECT_GT(icons[2]->transform->LocalPosition().x, 0);

    // The pause comes while the icons are on their way. After 0.8 s the first is near the goal but
    // nothing has landed; 0.4 s later all have, and the icons are gone.
    PauseManager::Pause();
    RunFor(0.8f);
    EXPECT_EQ(events, "");
    EXPECT_LT(Distance(icons[0]->transform->Position(), {100, 1800, 0}), 350);
    RunFor(0.4f);
    EXPECT_EQ(events, "...!");
    EXPECT_FALSE(Scenes::Find<FlyAnimItem>());
}

// With no prefab to make icons from, both landings and the end must still be reported, or whoever
// waits for the flight would wait forever.
TEST_F(AnimationsTest, AFlightWhoseIconsCannotBeMadeStillCompletes) {
    AddEntities("PrefabsManagerData: {Prefabs: []}");
    Show("");
    Fly(2);
    RunFor(0.3f);
    EXPECT_EQ(events, "..!");
}

TEST_F(AnimationsTest, ACountGivesWayToTheNextCountAndToItsOwner) {
    Show("/Power: {from: Kit/Label, CountIncreaseTextAnim: {}}");
    const auto count = The<CountIncreaseTextAnim>("Power");
    std::string& text = The<Text>("Power")->text;

    count->PlayAnim(0, 100, 2);
    // The wait outlasts both counts, so a first count still running would leave 100 behind. The
    // end value is odd and above 2^24, which a float cannot hold, so the text also shows that the
    // count ends on the exact integer.
    count->PlayAnim(5, 20'000'001, 1);
    RunFor(2.1f);
    EXPECT_EQ(text, "20000001");

    count->PlayAnim(0, 100, 1);
    RunFor(0.5f);
    // Written past the component in the middle of a count. The count must notice the foreign text
    // and give up instead of overwriting it.
    text = "7";
    RunFor(1);
    EXPECT_EQ(text, "7");

    count->PlayAnim(7, 100, 1);
    count->SetText("7");
    RunFor(1);
    EXPECT_EQ(text, "7");
}

TEST_F(AnimationsTest, AGlowStopsEvenAtItsDarkest) {
    Show("/Glow: {CanvasGroup: {}, PlayGlowItemComponent: {canvasGroup: .}}");
    const auto glow = The<PlayGlowItemComponent>("Glow");
    // The first round stops at alpha 0, before the glow has brightened at all; the second stops at
    // 0.3 s, where alpha is 1. Both must end at 0 and stay there.
    for (const float playedFor : {0.f, 0.3f}) {
        glow->PlayGlowAnim();
        RunFor(playedFor);
        EXPECT_NEAR(The<CanvasGroup>("Glow")->alpha, playedFor / 0.3f, 0.02f);
        glow->StopGlowAnim();
        RunFor(0.3f);
        EXPECT_EQ(The<CanvasGroup>("Glow")->alpha, 0);
    }
}

// The second tap lands while the first punch has the button below its size of 2. The new punch
// must not take that shrunken scale as the one to return to, and the interrupted one must not
// report.
TEST_F(AnimationsTest, OnlyTheNewestPunchReportsAndTheButtonEndsAtItsOwnSize) {
    Show("/Button: {from: Kit/Button, scale: 2}");
    const auto punch = The<ButtonPunch>("Button");
    punch->OnComplete.Add([&] { events += '!'; });
    Tap("Button");
    Step();
    EXPECT_LT(ScaleOf("Button"), 2);
    Tap("Button");
    EXPECT_TRUE(punch->IsPlayed());
    RunFor(0.3f);
    EXPECT_EQ(events, "!");
    EXPECT_FLOAT_EQ(ScaleOf("Button"), 2);
}

TEST_F(AnimationsTest, ADelayedShowCancelsItsPendingTouchSwitch) {
    Show("/Prompt: {CanvasGroup: {}, DelayShow: {delayTime: 2}}");
    const auto prompt = The<DelayShow>("Prompt");
    const auto group = The<CanvasGroup>("Prompt");
    prompt->Show();
    RunFor(0.5f);
    // Restarts the wait at 0.5 s. At 1.0 s touches are still off, so the first call's switch was
    // dropped; at 1.3 s the second call's switch has come, well before the prompt becomes visible.
    prompt->Show();
    RunFor(0.5f);
    EXPECT_FALSE(group->catchesPointer);
    RunFor(0.3f);
    EXPECT_TRUE(group->catchesPointer);
    EXPECT_EQ(group->alpha, 0);
    RunFor(2.3f);
    EXPECT_EQ(group->alpha, 1);

    // Hiding, and below it destroying the component, must each cancel the pending switch. One
    // second is enough to tell, as the switch above came within 0.8 s of its `Show`.
    prompt->Show();
    prompt->Hide();
    RunFor(1);
    EXPECT_FALSE(group->catchesPointer);

    prompt->Show();
    Destroy(prompt);
    RunFor(1);
    EXPECT_FALSE(group->catchesPointer);
}

TEST_F(AnimationsTest, ItemsPopInOneByOneEvenWhenShownAsTheyAreSwitchedOn) {
    Show(
        "/Row: {active: false, ShowOneByOneAnim: {containers: [A, B]}, /A: {ShowOneByOneItem: {}}, /B: "
        "{ShowOneByOneItem: {}}}");
    const auto row = The<ShowOneByOneAnim>("Row");
    row->containers[0]->OnShow.Add([&] { events += 'A'; });
    row->containers[1]->OnShow.Add([&] { events += 'B'; });
    PauseManager::Pause();
    // Switching the row on and showing it happen with no frame between them, and under a pause, so
    // the animation may rely on neither an earlier update nor running game time.
    row->object->SetActive(true);
    row->Show();
    RunFor(0.15f);
    EXPECT_GT(ScaleOf("A"), 0);
    EXPECT_EQ(ScaleOf("B"), 0);
    RunFor(0.45f);
    EXPECT_EQ(events, "A");
    RunFor(0.1f);
    EXPECT_EQ(ScaleOf("B"), 1);

    row->Hide();
    RunFor(0.4f);
    EXPECT_EQ(ScaleOf("A") + ScaleOf("B"), 0);
    EXPECT_EQ(events, "AB");
}

TEST_F(AnimationsTest, WhatPopsOutIsSwitchedOffUnlessItIsShownAgainFirst) {
    Show(
        "/Button: {from: Kit/Button, active: false, ButtonShow: {}}\n"
        "/World: {ShowWorldElements: {containers: [Sign], scaleTo: 2}, /Sign: {active: false}}");
    // Drives both components the same way, so that a single sequence covers the two. The lookup
    // includes inactive objects, which lets a hidden button be shown again.
    const auto setShown = [&](bool shown, float seconds) {
        std::invoke(shown ? &ButtonShow::Show : &ButtonShow::Hide, *The<ButtonShow>("Button"));
        std::invoke(shown ? &ShowWorldElements::Show : &ShowWorldElements::Hide, *The<ShowWorldElements>("World"));
        RunFor(seconds);
    };
    setShown(true, 0.1f);
    setShown(false, 0.1f);
    // Arrives 0.1 s into the hide. If the hide still finished, it would switch the objects off
    // during the following half second.
    setShown(true, 0.5f);
    EXPECT_TRUE(Scenes::FindObject("Button") && Scenes::FindObject("Sign"));
    EXPECT_EQ(ScaleOf("Button"), 1);
    EXPECT_EQ(ScaleOf("Sign"), 2);
    setShown(false, 0.4f);
    EXPECT_FALSE(Scenes::FindObject("Button") || Scenes::FindObject("Sign"));
}

TEST_F(AnimationsTest, AnIdlePulseRestsAtItsOwnSizeAndCanBeStopped) {
    Show("/Offer: {ButtonIdleAnimation: {intervalTime: 1}}");
    RunFor(0.22f);
    EXPECT_NEAR(ScaleOf("Offer"), 1.1f, 0.02f);
    RunFor(0.5f);
    The<ButtonIdleAnimation>("Offer")->StopAnim();
    RunFor(0.7f);
    EXPECT_EQ(ScaleOf("Offer"), 1);
    // Starting again pulses without first waiting out the interval: 0.2 s later the scale is
    // already above 1.05.
    The<ButtonIdleAnimation>("Offer")->StartAnim();
    RunFor(0.2f);
    EXPECT_GT(ScaleOf("Offer"), 1.05f);
}

TEST_F(AnimationsTest, AnIdlePulseHearsWhatItIsToldBeforeItStarts) {
    Show(R"(
/Still: {active: false, ButtonIdleAnimation: {intervalTime: 1}}
/Early: {active: false, ButtonIdleAnimation: {intervalTime: 1}}
)");
    // Both are told while still inactive, before their first frame, and must remember it once
    // switched on.
    The<ButtonIdleAnimation>("Still")->StopAnim();
    The<ButtonIdleAnimation>("Early")->StartAnim();
    for (const char* name : {"Still", "Early"}) Scenes::FindObject(name, Include::Inactive)->SetActive(true);
    float stillScale = 1;
    // Covers 2.5 s in single frames and keeps the largest scale, so that a short pulse cannot slip
    // between two checks. Frame 12 ends at about 0.22 s, near the peak of a pulse.
    for (int frame = 0; frame < 150; ++frame) {
        RunFor(1.0f / 60);
        stillScale = std::max(stillScale, ScaleOf("Still"));
        if (frame == 12) {
            EXPECT_NEAR(ScaleOf("Early"), 1.1f, 0.02f);
        }
    }
    EXPECT_EQ(stillScale, 1);
}

TEST_F(AnimationsTest, ALevitationFloatsTheLocalHeightAndComesBack) {
    // Hung from the bottom, so that its anchored height is not its local one.
    Show("/Die: {RectTransform: {anchor: Bottom, at: [40, 100], size: 100}, LevitationAnimation: {}}");
    // Advances time before reading, so the checks below fall at 0, 1.25, 2, 2.75 and 4 s. The
    // float runs from a local height of 100 up to 130 and back down.
    const auto heightAt = [this](float seconds) {
        RunFor(seconds);
        return The<Transform>("Die")->LocalPosition().y;
    };
    EXPECT_GT(std::abs(heightAt(0) - 100), 100);
    EXPECT_NEAR(heightAt(1.25f), 100, 0.5f);
    EXPECT_NEAR(heightAt(0.75f), 115, 0.5f);
    EXPECT_NEAR(heightAt(0.75f), 130, 0.5f);
    EXPECT_NEAR(heightAt(1.25f), 108.6f, 0.5f);
    EXPECT_EQ(The<Transform>("Die")->LocalPosition().x, 40);
}

// Two rounds of one second each give 0.2. Starting over would give 0.1, while a second `PlayAnim`
// that doubled the speed, or scrolling on after the stop, would give more.
TEST_F(AnimationsTest, ABackgroundScrollsOnFromWhereItStopped) {
    Show("/Back: {RectTransform: {}, Image: {}, ScrollingBackAnim: {backImage: ., scrollSpeed: 1}}");
    const auto scroll = The<ScrollingBackAnim>("Back");
    for (int round = 0; round < 2; ++round) {
        scroll->PlayAnim();
        scroll->PlayAnim();
        RunFor(1);
        scroll->StopAnim();
        RunFor(1);
    }
    EXPECT_NEAR(The<Image>("Back")->tileOffset.y, 0.2f, 0.005f);
}

}  // namespace
}  // namespace brimhold
