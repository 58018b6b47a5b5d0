/*
 * Checks the panel of action buttons that zones in the world fill. A zone hands its list to the
 * panel when a fitting visitor enters or when `Show` is called, and taps then go through the real
 * hit test to the button's callback. Callbacks write their names to `heard`, while `Live` reads
 * back which buttons can be tapped. The cases cover competing zones, glow, price, holding and
 * advertisements.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "services/stock/Stock.h"
#include "support/TestAds.h"
#include "support/WindowTest.h"
#include "ui/interaction/ButtonInteractionComponent.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {
namespace {

using enum ButtonInteractionType;
using testing::ElementsAre;

class ContextButtonsTest : public WindowTest {
protected:
    ContextButtonsTest() {
        AddEntities("7: {Name: Wood, Type: Resource, Sprite: Resources/Wood}");
        Show("/Panel: {from: Interaction/Panel}");
    }

    // The name is captured by value because the callback outlives this call; `this` is enough for
    // `heard`, which lives as long as the test.
    ButtonInteractionData Offer(ButtonInteractionType type, const std::string& name) {
        return {.Type = type, .OnButtonClick = [this, name] { heard.push_back(name); }, .CanShow = true};
    }

    // The trigger has a radius of 2 around the origin, where things spawned without a position
    // also stand, so a visitor is inside from the start.
    Ref<ButtonInteractionComponent> Zone(ButtonInteractionList buttons) {
        const auto zone = Spawn(R"({layer: Zone, SphereCollider: {isTrigger: true, radius: 2}, TriggerObserver: {},
                                    ButtonInteractionComponent: {triggerObserver: .}})")
                              ->Get<ButtonInteractionComponent>();
        zone->UpdateData(std::move(buttons));
        return zone;
    }

    /// Which of the three buttons can be tapped, once the fade is over.
    std::string Live() {
        RunFor(0.3f);
        std::string live;
        for (const char* number : {"1", "2", "3"}) {
            // An inactive button is not found, and one that is found must still have a point the
            // finger can reach.
            const Ref<SceneObject> button = Scenes::FindObject(std::string("Action") + number);
            if (button && TapTargets::PointOn(button)) live += number;
        }
        return live;
    }

    std::vector<std::string> heard;
};

TEST_F(ContextButtonsTest, AZoneOffersItsButtonsOnlyToAnInteractingVisitor) {
    // One entry more than the panel has buttons. The second is held back, and "13" shows that the
    // others keep their places instead of closing the gap.
    ButtonInteractionList buttons(4, Offer(Free, "free"));
    buttons[1].CanShow = false;
    const auto zone = Zone(buttons);
    Spawn("{layer: Unit, SphereCollider: {}}");
    EXPECT_EQ(Live(), "");

    const Ref<SceneObject> visitor = Spawn("{layer: ResourcesInteraction, SphereCollider: {}}");
    EXPECT_EQ(Live(), "13");
    buttons[1].CanShow = true;
    zone->UpdateConditions(buttons);
    EXPECT_EQ(Live(), "123");

    // Well outside the radius of 2, so the visit ends and the buttons are switched off, not merely
    // faded.
    visitor->transform->SetPosition({10, 0, 0});
    EXPECT_EQ(Live(), "");
    EXPECT_FALSE(Scenes::FindObject("Action1"));
}

TEST_F(ContextButtonsTest, AShorterListAndADestroyedZoneLeaveNoButtonBehind) {
    const auto first = Zone(ButtonInteractionList(3, Offer(Free, "first")));
    const auto second = Zone({Offer(Free, "second")});
    first->Show();
    // The second zone's single button replaces the first zone's three, so buttons 2 and 3 must go.
    second->Show();
    EXPECT_EQ(Live(), "1");

    // The first zone no longer owns the panel, so its end must leave the second zone's button
    // alone and still working.
    Destroy(first->object);
    EXPECT_EQ(Live(), "1");
    Tap("Action1");
    EXPECT_THAT(heard, ElementsAre("second"));

    Destroy(second->object);
    EXPECT_EQ(Live(), "");
}

TEST_F(ContextButtonsTest, HidingSilencesTheButtonsAtOnceAndOnlyAGlowingOneDims) {
    ButtonInteractionData glowing = Offer(Free, "glowing");
    glowing.NeedGlow = true;
    const auto zone = Zone({glowing, Offer(Free, "plain")});
    zone->Show();
    ASSERT_EQ(Live(), "12");
    EXPECT_GT(The<CanvasGroup>("Action1/Glow")->alpha, 0.5f);
    // Set by hand so that any dimming of the plain button's glow would show; its tap must leave
    // this value as it is.
    The<CanvasGroup>("Action2/Glow")->alpha = 0.6f;
    Tap("Action2");
    Tap("Action1");
    EXPECT_EQ(The<CanvasGroup>("Action2/Glow")->alpha, 0.6f);
    EXPECT_EQ(The<CanvasGroup>("Action1/Glow")->alpha, 0);

    zone->Hide();
    // Checked without a frame in between, so hiding cannot depend on the fade to take the buttons
    // away.
    EXPECT_FALSE(Scenes::FindObject("Action1") || Scenes::FindObject("Action2"));
    EXPECT_THAT(heard, ElementsAre("plain", "glowing"));
}

TEST_F(ContextButtonsTest, APriceTellsATapFromAHoldAndGreysWhenTheStockRunsOut) {
    // Exactly one purchase. The tap takes nothing and leaves the button blue; the hold takes both
    // pieces, so the price can no longer be met and the button turns grey.
    Stock::Add(7, 2);
    ButtonInteractionData purchase = Offer(Resource, "tap");
    purchase.NeedCost = {7, 2};
    purchase.OnButtonHold = [&] {
        heard.push_back("hold");
        Stock::Take(7, 2);
    };
    Zone({purchase})->Show();
    ASSERT_EQ(Live(), "1");
    Tap("Action1");
    EXPECT_EQ(The<Image>("Action1/Back")->color, Color::FromBytes(0, 213, 255));

    Touch(PointerEvent::Kind::Down, The<Transform>("Action1")->Position());
    // Half full after 1 s means a hold of about 2 s, which the next 1.1 s completes.
    RunFor(1);
    EXPECT_NEAR(The<Image>("Action1/Hold")->fill, 0.5f, 0.05f);
    RunFor(1.1f);
    EXPECT_THAT(heard, ElementsAre("tap", "hold"));
    EXPECT_EQ(The<Image>("Action1/Hold")->fill, 0);
    EXPECT_EQ(The<Image>("Action1/Back")->color, Color::FromBytes(173, 173, 173));
}

TEST_F(ContextButtonsTest, AnAdvertisementPaysOnlyWhenWatchedToItsEnd) {
    Zone({Offer(Ad, "reward")})->Show();
    ASSERT_EQ(Live(), "1");
    // No advertisement service is connected yet, so this tap must pay nothing. Of the three taps
    // in this test, just the last, watched to its end, is rewarded.
    Tap("Action1");
    const auto ads = TestAds::Connect();
    for (const bool watched : {false, true}) {
        Tap("Action1");
        ads->Finish(watched);
    }
    EXPECT_THAT(heard, ElementsAre("reward"));
}

}  // namespace
}  // namespace brimhold
