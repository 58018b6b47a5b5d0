/*
 * Finds tappable objects by trying points of their rectangles against `HitTest`, so covering,
 * clipping and groups count just as they do for a finger. `All` walks the listeners of each root
 * canvas and keeps those for which `PointOn` finds a point. A fully covered object costs all 49
 * probes.
 */
#include "engine/ui/pointer/TapTargets.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/ui/pointer/Listeners.h"

namespace engine {
namespace {

/// Where a rectangle is probed along each axis, from the middle outwards.
constexpr float Probes[] = {0.5f, 0.3f, 0.7f, 0.12f, 0.88f, 0.02f, 0.98f};

bool LandsOn(Vec2 point, Ref<SceneObject> object) {
    // `HitTest` does not check the screen's bounds, so points outside are turned away here.
    const Ref<SceneObject> hit = Rect{{}, Screen::Size()}.Contains(point) ? HitTest(point) : nullptr;
    if (!hit) return false;
    const Ref<SceneObject> receiver = PressReceiver(hit);
    // A widget that takes no input still stops the touch, so a hit on it is no tap.
    if (const Ref<Widget> widget = receiver ? receiver->Get<Widget>() : nullptr; widget && !widget->TakesInput())
        return false;

    const Ref<SceneObject> owner = PressReceiver(object);
    // A hit counts when it leads to the same receiver as `object`, as a label inside a button
    // does. If `object` hears no presses itself, a hit on anything within it will do.
    return (owner && receiver == owner) || (owner != object && hit->transform->IsWithin(object->transform));
}

std::string ShownText(const SceneObject& object) {
    std::string all;
    for (const Ref<Text>& text : object.GetAllInChildren<Text>()) {
        if (!text->IsLive() || text->text.empty() || !CanvasGroup::Shows(*text->object)) continue;
        all += (all.empty() ? "" : " ") + text->text;
    }
    return all;
}

}  // namespace

std::vector<TapTargets::Target> TapTargets::All() {
    std::vector<Target> targets;
    for (const Ref<Canvas>& canvas : Canvas::Roots()) {
        for (const Ref<RectTransform>& rect : canvas->object->GetAllInChildren<RectTransform>()) {
            const Ref<SceneObject> object = rect->object;
            // Objects that hear only drags are left out.
            if (!HasListener<PointerListener>(*object)) continue;
            if (const std::optional<Vec2> point = PointOn(object))
                targets.push_back({object, ShownText(*object), *point});
        }
    }
    return targets;
}

std::optional<Vec2> TapTargets::PointOn(Ref<SceneObject> object) {
    const Ref<RectTransform> rect = object->Get<RectTransform>();
    const Ref<Canvas> canvas = object->GetInParents<Canvas>();
    if (!rect || !canvas || !object->IsActive() || !CanvasGroup::Shows(*object)) return {};

    const Ref<Camera> camera = canvas->Viewer();
    // The middle row comes first: (0.5, 0.5), then (0.3, 0.5) and (0.7, 0.5).
    for (const float y : Probes) {
        for (const float x : Probes) {
            const Vec3 inWorld = rect->ToWorld({rect->LocalRect().At({x, y}), 0});
            // Without a camera, canvas coordinates serve as screen coordinates.
            const Vec2 point = camera ? camera->WorldToScreen(inWorld) : inWorld;
            if (LandsOn(point, object)) return point;
        }
    }
    return {};
}

}  // namespace engine
