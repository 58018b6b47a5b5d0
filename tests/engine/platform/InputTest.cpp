/*
 * Feeds queued pointer, key and text events through frames and checks what a game would see in
 * each. Events wait in a queue until BeginFrame turns them into the state of the new frame, so
 * nothing shows before that call. Presses and releases last for one frame, while the pointer's
 * position stays until the next change.
 */
#include "engine/platform/Input.h"

#include "engine/base/DeveloperMode.h"
#include "engine/platform/Application.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using enum PointerEvent::Kind;
using testing::ElementsAre;
using InputTest = EngineTest;

// Starts a new frame and keeps only the kinds of its events, so one call stands for one frame in
// the tests.
std::vector<PointerEvent::Kind> NextFrameKinds() {
    Input::BeginFrame();
    std::vector<PointerEvent::Kind> kinds;
    for (const PointerEvent& event : Input::PointerEvents()) kinds.push_back(event.kind);
    return kinds;
}

TEST_F(InputTest, ATapShorterThanAFrameShowsForExactlyOneFrame) {
    // The press and the release are each queued twice, and the frame must show them once.
    for (const auto kind : {Move, Down, Down, Up, Up}) Input::QueuePointer({kind, 0, {5, 6}});
    EXPECT_FALSE(Input::WasPressed(MouseButton::Left));

    EXPECT_THAT(NextFrameKinds(), ElementsAre(Down, Up));
    // Both are true in the same frame, so a quick tap is not lost, yet the button does not count
    // as held.
    EXPECT_TRUE(Input::WasPressed(MouseButton::Left) && Input::WasReleased(MouseButton::Left));
    EXPECT_FALSE(Input::IsHeld(MouseButton::Left));

    EXPECT_THAT(NextFrameKinds(), ElementsAre());
    EXPECT_FALSE(Input::WasPressed(MouseButton::Left));
    EXPECT_EQ(Input::PointerPosition(), Vec2(5, 6));
}

TEST_F(InputTest, ThePointerFollowsTheOldestFingerUntilFocusLossCancelsAll) {
    Input::QueuePointer({Down, 1, {10, 10}});
    Input::QueuePointer({Down, 2, {90, 90}});
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));

    Application::SetFocus(false);
    // The focus loss is delivered as events of the next frame, one cancellation for each finger
    // still down.
    EXPECT_THAT(NextFrameKinds(), ElementsAre(Cancel, Cancel));
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, KeysNeedDeveloperModeAndGiveWayToTextEntry) {
    const struct {
        bool developer, textEntry, keyArrives;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}};
    for (const auto& c : cases) {
        DeveloperMode::Set(c.developer);
        Input::SetTextEntry(c.textEntry);
        Input::QueueKey(Key::J, true);
        Input::QueueText("j");
        // The release is queued in the same frame, so that no case leaves the key held for the
        // next.
        Input::QueueKey(Key::J, false);
        Input::BeginFrame();
        EXPECT_EQ(Input::WasPressed(Key::J), c.keyArrives);
        // Text depends on text entry alone, so the last case types without developer mode.
        EXPECT_EQ(Input::TypedText(), c.textEntry ? "j" : "");
    }
}

}  // namespace
}  // namespace engine
