#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/pointer/TapTargets.h"
#include "support/GameTest.h"

namespace brimhold {

/// A `GameTest` with a canvas to put windows and widgets on, and a finger that goes through the real hit test.
class WindowTest : public GameTest {
protected:
    /// The main canvas with these children, a frame later.
    void Show(const std::string& children) {
        Spawn("Canvas:\nMainCanvas:\n" + children);
        Step();
    }

    /// The component of the object with this name or end of path.
    template <class T>
    static Ref<T> The(std::string_view path) {
        return Scenes::FindObject(path, Include::Inactive)->Get<T>();
    }

    void Touch(PointerEvent::Kind kind, Vec2 point) {
        Input::QueuePointer({kind, 0, point});
        Step();
    }

    void TapAt(Vec2 point) {
        Touch(PointerEvent::Kind::Down, point);
        Touch(PointerEvent::Kind::Up, point);
    }

    /// Fails the test when the object is hidden or covered.
    void Tap(std::string_view path) {
        const std::optional<Vec2> point = TapTargets::PointOn(Scenes::FindObject(path));
        ASSERT_TRUE(point) << path;
        TapAt(*point);
    }
};

}  // namespace brimhold
