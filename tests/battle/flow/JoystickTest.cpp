/*
 * Drives the two joystick variants with touches and keys and checks the direction they report and
 * where their parts are drawn. Press builds a small stick from a text description, puts a finger
 * down at Start and waits for the fade, so the tests begin with the stick in use. Positions are
 * compared relative to that first touch. The last two tests cover the saved setting and the
 * animated hint, which need no stick.
 */
#include "battle/flow/joystick/Joystick.h"

#include "battle/flow/joystick/JoystickTutorial.h"
#include "core/ApplicationLoader.h"
#include "engine/base/DeveloperMode.h"
#include "support/WindowTest.h"

namespace brimhold {

namespace {

using enum PointerEvent::Kind;

class JoystickTest : public WindowTest {
protected:
    static constexpr Vec2 Start{400, 600};

    /// Its background has a radius of 100.
    Ref<JoystickBase> Press(const std::string& variant) {
        // The text passes through fmt::format, so literal braces are doubled and the single empty
        // pair takes the variant's name.
        Show(fmt::format(R"(
/Stick:
  RectTransform: {{anchor: Fill, pivot: BottomLeft}}
  {}: {{deadZone: -0.2, canvasGroup: Base, background: Base, handle: Base/Handle}}
  /Base:
    RectTransform: {{anchor: BottomLeft, size: 200}}
    CanvasGroup: {{alpha: 0}}
    /Handle: {{RectTransform: }}
)",
                         variant));
        Touch(Down, Start);
        RunFor(0.2f);
        return The<JoystickBase>("Stick");
    }
    // Measured from the first touch, so zero means that the part is still where the finger came
    // down.
    static Vec2 Where(std::string_view path) { return Vec2(The<Transform>(path)->Position()) - Start; }
    static float Alpha() { return The<CanvasGroup>("Base")->alpha; }
};

TEST_F(JoystickTest, AppearsUnderTheFingerAndIsPulledAlongBeyondItsRange) {
    const Ref<JoystickBase> stick = Press("Joystick");
    EXPECT_EQ(Alpha(), 1);
    // The finger is 200 away but the range is 100. The direction stops at 1, the base follows by
    // the missing 100, and the handle stays under the finger.
    Touch(Move, Start + Vec2(200, 0));
    EXPECT_EQ(stick->Direction(), Vec2(1, 0));
    EXPECT_EQ(Where("Base"), Vec2(100, 0));
    EXPECT_EQ(Where("Handle"), Vec2(200, 0));

    // The base was left at (100, 0), so the finger is now 10 above its middle, and 10 / 100 gives
    // 0.1.
    Touch(Move, Start + Vec2(100, 10));
    EXPECT_FLOAT_EQ(stick->Vertical(), 0.1f);
    EXPECT_EQ(Where("Handle"), Where("Base")) << "inside the dead zone";

    Touch(Up, Start);
    RunFor(0.2f);
    EXPECT_EQ(stick->Direction(), Vec2());
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(JoystickTest, TheOldOneStaysPutAndSteersUnseenWhenSwitchedOff) {
    Joystick::SetJoystickShow(false);
    const Ref<JoystickBase> stick = Press("JoystickOld");
    // The finger is 500 away, so the handle is drawn in towards the rim at 100 * (0.6, -0.8) =
    // (60, -80). The direction goes to its limit on each axis instead.
    Touch(Move, Start + Vec2(300, -400));
    EXPECT_EQ(stick->Direction(), Vec2(1, -1));
    EXPECT_EQ(Where("Base"), Vec2());
    EXPECT_LT(glm::distance(Where("Handle"), Vec2(60, -80)), 0.01f);
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(JoystickTest, KeysSteerItWithoutMakingDiagonalsFaster) {
    DeveloperMode::Set(true);
    const Ref<Joystick> stick = Press("Joystick").As<Joystick>();
    Input::QueueKey(Key::W, true);
    Input::QueueKey(Key::A, true);
    // Lifting the finger leaves the steering to the keys. W and A together give (-1, 1), scaled
    // down to length 1 as (-0.707, 0.707).
    Touch(Up, Start);
    stick->HandleKeyboardInput();
    EXPECT_LT(glm::distance(stick->Direction(), Vec2(-0.707f, 0.707f)), 0.01f);

    // Turned by 90 degrees, the camera looks along x and has z on its left. Forward and left
    // therefore become (0.707, 0.707), and the downward tilt must not shorten them.
    Spawn("{Camera: {}, rotation: [60, 90, 0]}");
    stick->HandleKeyboardInputTest();
    EXPECT_LT(glm::distance(stick->Direction(), Vec2(0.707f, 0.707f)), 0.01f) << "as the camera sees the ground";
}

TEST_F(JoystickTest, TheSettingIsSavedWithoutAnyJoystick) {
    EXPECT_TRUE(Joystick::JoystickShow());
    Joystick::SetJoystickShow(false);
    ApplicationLoader::CallSaveEvent();
    Restart();
    EXPECT_FALSE(Joystick::JoystickShow());
}

TEST_F(JoystickTest, TheHintsHandMakesItsWholeStrokeEachTimeItIsShown) {
    Show("/Hint: {from: Widgets/Showable, JoystickTutorial: {showable: ., hand: Hand}, /Hand: {RectTransform: {}}}");
    const Ref<JoystickTutorial> hint = The<JoystickTutorial>("Hint");
    const auto height = [] { return The<Transform>("Hand")->LocalPosition().y; };
    // The second round checks that the stroke begins at the bottom again after being hidden while
    // the hand was raised.
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(The<CanvasGroup>("Hint")->alpha, 0);
        hint->Show();
        RunFor(1.8f);
        EXPECT_NEAR(height(), 0, 2);
        RunFor(0.9f);
        EXPECT_NEAR(height(), 69, 2);
        hint->Hide();
        RunFor(0.5f);
    }
}

}  // namespace

}  // namespace brimhold
