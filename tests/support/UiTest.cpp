/*
 * Draws a canvas and plays a finger on it. Taps and drags are built from `Touch`, which queues one
 * pointer event and steps one frame, so a tap takes two frames.
 */
#include "support/UiTest.h"

#include "engine/ui/pointer/TapTargets.h"

namespace engine {

Ref<SceneObject> UiTest::Show(const std::string& children) {
    const Ref<SceneObject> canvas = Spawn("Canvas:\n" + children);
    Step();
    return canvas;
}

void UiTest::Touch(PointerEvent::Kind kind, Vec2 point, int finger) {
    Input::QueuePointer({kind, finger, point});
    Step();
}

void UiTest::TapAt(Vec2 point) {
    Touch(PointerEvent::Kind::Down, point);
    Touch(PointerEvent::Kind::Up, point);
}

// A missing object and one without a reachable point fail alike, before any touch is sent.
void UiTest::Tap(std::string_view path) {
    const Ref<SceneObject> object = Scenes::FindObject(path);
    const std::optional<Vec2> point = object ? TapTargets::PointOn(object) : std::nullopt;
    ASSERT_TRUE(point) << path << " cannot be tapped";
    TapAt(*point);
}

void UiTest::Drag(Vec2 from, Vec2 to, int frames) {
    Touch(PointerEvent::Kind::Down, from);
    // Counts from 1 so that the last move lands exactly on `to`; with 10 frames the first covers a
    // tenth of the way.
    for (int frame = 1; frame <= frames; ++frame) {
        Touch(PointerEvent::Kind::Move, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
}

}  // namespace engine
