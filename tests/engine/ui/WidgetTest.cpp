/*
 * Plays fingers, typing and the wheel against the UI widgets and checks what they draw and report.
 * A test describes its scene as text, looks widgets up by object name, sends input, lets frames
 * pass, then reads state or the values its callbacks recorded. Drag leaves the finger down, so a
 * test lifts it with Touch where the release matters. Y grows upwards.
 */
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using enum PointerEvent::Kind;
using testing::ElementsAre;
using Widgets = UiTest;

constexpr Vec2 Middle{540, 960};

TEST_F(Widgets, AButtonAnswersOnlyWhileItAndItsGroupsAllow) {
    Show("/Group: {CanvasGroup: {}, /Ok: {from: Kit/Button}}");
    const Ref<Button> button = The<Button>("Ok");
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // Switches off the button, then its group, so that each alone has to block the tap; both are
    // on again for the tap that counts.
    for (bool* allows : {&button->interactable, &The<CanvasGroup>("Group")->interactable}) {
        *allows = false;
        TapAt(Middle);
        *allows = true;
    }
    EXPECT_EQ(clicks, 0);
    TapAt(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AButtonSinksUnderTheFingerWithoutTouchingItsTransform) {
    Show("/Ok: {from: Kit/Button}");
    const Ref<Button> button = The<Button>("Ok");
    // With game time stopped, the button can finish sinking only on unscaled time.
    Time::SetScale(0);
    Touch(Down, Middle);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(button->DrawnScale(), button->pressScale);
    EXPECT_EQ(button->transform->LocalScale(), Vec3(1));

    // The finger lifts while the button is inactive, so the pressed state must not outlast being
    // switched off and on.
    button->object->SetActive(false);
    Touch(Up, Middle);
    button->object->SetActive(true);
    EXPECT_EQ(button->DrawnScale(), 1);
}

TEST_F(Widgets, AToggleFlipsAndNotifiesOfChanges) {
    Show("/Switch: {from: Kit/Switch}");
    std::vector<bool> heard;
    The<Toggle>("Switch")->onValueChanged.Add([&](bool on) { heard.push_back(on); });
    Tap("Switch");
    EXPECT_TRUE(Scenes::FindObject("On"));
    EXPECT_FALSE(Scenes::FindObject("Off"));
    // It is already on, so this changes nothing and must not add a third entry.
    The<Toggle>("Switch")->SetOn(true);
    Tap("Switch");
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(Widgets, ASliderFollowsTheFingerWithinItsRangeAndNotifiesOfChanges) {
    Show("/Volume: {from: Kit/Slider, Slider: {max: 4, wholeNumbers: true}}");
    const Ref<Slider> slider = The<Slider>("Volume");
    std::vector<float> heard;
    slider->onValueChanged.Add([&](float value) { heard.push_back(value); });
    Drag(Middle, {1070, 700}, 40);
    // The press in the middle gives half of 4; after that each whole step is reported once, though
    // the finger ends 260 units lower than it began.
    EXPECT_THAT(heard, ElementsAre(2, 3, 4));

    slider->SetValue(1);
    EXPECT_EQ(The<Image>("Fill")->fill, 0.25f);
    EXPECT_EQ(RectOf("Handle").Center().x, RectOf("Travel").At({0.25f, 0}).x);
}

TEST_F(Widgets, AButtonOnASlidersHandleLeavesTheDragToTheSlider) {
    // At 0.5 the handle and its button lie where the drag begins.
    Show("/Volume: {from: Kit/Slider, Slider: {value: 0.5}, /Travel/Handle: {Button: {}}}");
    Drag(Middle, {0, 960});
    EXPECT_EQ(The<Slider>("Volume")->Value(), 0);
}

class Scrolling : public UiTest {
protected:
    Scrolling() {
        Show("/List: {from: Kit/ScrollView, /Viewport/Content: {RectTransform: {height: 2600}}}");
        view = The<ScrollView>("List");
    }
    // Height of the content's top edge above the viewport's: 0 at the top of the list, negative
    // when pulled past it.
    static float Scrolled() { return RectOf("Content").max.y - RectOf("Viewport").max.y; }

    Ref<ScrollView> view;
};

TEST_F(Scrolling, GlidesAfterAFlickUntilAFingerCatchesItWithoutPressingAnything) {
    int clicks = 0;
    view->content->object->Add<Button>()->onClick.Add([&] { ++clicks; });
    Time::SetScale(0);
    Drag({540, 800}, {540, 1100});
    EXPECT_NEAR(Scrolled(), 270, 1);
    Touch(Up, {540, 1100});
    RunFor(0.2f);
    const float caughtAt = Scrolled();
    EXPECT_GT(caughtAt, 450);

    // This tap only catches the gliding content; the next one, with the content at rest, is a
    // click.
    TapAt(Middle);
    RunFor(0.5f);
    EXPECT_NEAR(Scrolled(), caughtAt, 0.01f);
    EXPECT_EQ(clicks, 0);
    TapAt(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, SpringsBackFromItsEndsUnlessClamped) {
    Drag({540, 1100}, {540, 700});
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Touch(Up, {540, 700});
    RunFor(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);

    view->edges = ScrollView::Edges::Clamped;
    Drag({540, 1100}, {540, 700});
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(Scrolling, IsSetByPositionAndWheelAndFollowsShrinkingContent) {
    Tweens::Scroll(view, 0.25f, 0.1f);
    RunFor(0.2f);
    // Position 1 is the top and 0 the bottom, so 0.25 has three quarters of the range scrolled by:
    // 0.75 * (2600 - 600) = 1500, with a viewport 600 high.
    EXPECT_NEAR(Scrolled(), 1500, 0.01f);

    TapAt(Middle);
    Input::QueueWheel({0, -100});
    Step();
    EXPECT_EQ(view->VerticalPosition(), 0);

    view->content->SetHeight(300);
    RunFor(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
    EXPECT_EQ(view->VerticalPosition(), 1);
}

TEST_F(Widgets, ADropDownListsItsOptionsOnScreenAndTakesAChoice) {
    Show("/Pick: {from: Kit/DropDown, RectTransform: {anchor: Bottom}, DropDown: {options: [{text: A}, {text: B}]}}");
    std::vector<int> heard;
    The<DropDown>("Pick")->onValueChanged.Add([&](int index) { heard.push_back(index); });
    Tap("Pick");
    EXPECT_NEAR(RectOf("List").min.y, RectOf("Pick").max.y, 0.01f);
    TapAt({10, 1900});
    // Inactive objects are searched too, so the list has to be gone and not just hidden.
    EXPECT_FALSE(Scenes::FindObject("List", Include::Inactive));

    Tap("Pick");
    TapAt(The<Transform>("Content")->Children()[1]->Position());
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_EQ(The<Text>("Pick/Label")->text, "B");
}

TEST_F(Widgets, AnInputFieldTakesWhatItAcceptsWhileBeingEdited) {
    // Erasing and the length limit go by character, not byte: a Cyrillic letter takes two bytes in
    // UTF-8, yet one \b removes it and a limit of 2 admits two. The third \b meets an empty field
    // and does nothing, the line break and what follows it stay out, and a minus counts only at
    // the front.
    const struct {
        const char* fields;
        const char* typed;
        const char* expected;
    } cases[] = {
        {"{}", "дa\b\b\bя!\nlate", "я!"},
        {"{maxLength: 2}", "дая", "да"},
        {"{wholeNumber: true}", "-1x-я2", "-12"},
    };
    for (const auto& c : cases) {
        const Ref<SceneObject> canvas =
            Show(std::string("/Name: {from: Kit/InputField, InputField: ") + c.fields + "}");
        Tap("Name");
        EXPECT_TRUE(Input::IsTextEntryOn());
        Input::QueueText(c.typed);
        Step();
        EXPECT_EQ(The<InputField>("Name")->Value(), c.expected);
        TapAt({10, 10});
        EXPECT_FALSE(Input::IsTextEntryOn());
        DestroyNow(canvas);
    }
}

}  // namespace

}  // namespace engine
