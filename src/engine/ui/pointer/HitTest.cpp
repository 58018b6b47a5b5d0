/*
 * Finds what a touch meets by sending a line of sight into each root canvas, the last one first.
 * Within a canvas it searches depth first, children before their parent and later siblings before
 * earlier ones, so the first hit is the topmost and ends the search.
 */
#include "engine/ui/pointer/HitTest.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/pointer/Listeners.h"

namespace engine {
namespace {

constexpr float EdgeOn = 1e-4f;

/// The line of sight through a point of the screen, in the space of one canvas.
struct Sight {
    Vec3 origin;
    Vec3 direction;

    bool Meets(const RectTransform& rect) const {
        const Vec3 normal = rect.Forward();
        const float approach = glm::dot(direction, normal);
        // A rectangle seen from its edge has no usable crossing point, and the division below
        // would blow up.
        if (std::abs(approach) < EdgeOn) return false;
        // Measured in lengths of `direction`, which need not be 1: a plane 10 ahead with a
        // direction of length 2 gives 5.
        const float distance = glm::dot(rect.Position() - origin, normal) / approach;
        return rect.LocalRect().Contains(rect.ToLocal(origin + direction * distance));
    }
};

bool StopsTouches(const SceneObject& object) {
    const auto catches = [](const auto& component) {
        const Graphic* const graphic = component->template As<Graphic>();
        return graphic && graphic->IsLive() && graphic->catchesPointer;
    };
    return std::ranges::any_of(object.Components(), catches) || HasListener<PointerListener>(object) ||
           HasListener<DragListener>(object);
}

Ref<SceneObject> Topmost(Transform& node, const Sight& sight) {
    const SceneObject& object = *node.object;
    if (!object.IsActive() || node.LocalScale().x == 0 || node.LocalScale().y == 0) return {};
    // Such a group takes its whole subtree out of the search, so the touch goes on to whatever
    // lies behind.
    if (const CanvasGroup* group = CanvasGroup::On(object); group && !group->catchesPointer) return {};

    // The clip holds back the children only; the object itself is still tested below.
    if (const std::optional<Rect> clip = ClipArea::On(object); !clip || clip->Contains(sight.origin)) {
        for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
            if (const Ref<SceneObject> hit = Topmost(**child, sight)) return hit;
        }
    }
    const RectTransform* const rect = node.As<RectTransform>();
    return rect && StopsTouches(object) && sight.Meets(*rect) ? node.object : nullptr;
}

std::optional<Sight> SightInto(const Canvas& canvas, Vec2 point) {
    if (!canvas.IsInWorld()) return Sight{{point, 0}, Axis::Forward};
    const Ref<Camera> camera = canvas.Viewer();
    if (!camera) return {};
    // Two depths behind the same screen point fix the line of sight. Without a camera the canvas
    // is skipped.
    const Vec3 near = camera->ScreenToWorld({point, 1});
    return Sight{near, camera->ScreenToWorld({point, 2}) - near};
}

}  // namespace

Ref<SceneObject> HitTest(Vec2 point) {
    const std::vector<Ref<Canvas>> canvases = Canvas::Roots();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::optional<Sight> sight = SightInto(**canvas, point);
        if (const Ref<SceneObject> hit = sight ? Topmost(**canvas, *sight) : nullptr) return hit;
    }
    return {};
}

}  // namespace engine
