#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace engine {

/// An engine with a finger on its 1080 x 1920 screen. Each touch takes a frame and goes through the real hit test.
class UiTest : public EngineTest {
protected:
    /// A screen canvas with these children, laid out.
    Ref<SceneObject> Show(const std::string& children);

    /// The component of the object with this name or end of path.
    template <class T>
    static Ref<T> The(std::string_view path) {
        return Scenes::FindObject(path, Include::Inactive)->Get<T>();
    }
    static Rect RectOf(std::string_view path) { return The<RectTransform>(path)->WorldRect(); }

    void Touch(PointerEvent::Kind kind, Vec2 point, int finger = 0);
    void TapAt(Vec2 point);
    /// Fails the test when the object is hidden or covered.
    void Tap(std::string_view path);
    /// Goes down and moves evenly; the finger stays down.
    void Drag(Vec2 from, Vec2 to, int frames = 10);
};

}  // namespace engine
