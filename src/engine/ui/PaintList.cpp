/*
 * Flattens the canvases into a list of graphics in drawing order, then paints it. Gather rebuilds
 * the list by walking each canvas depth first. Tint, clip, press and camera travel down by value,
 * so siblings do not affect each other, and graphics that would not show are dropped on the way.
 * The items hold plain pointers to graphics and cameras, which must still exist when Paint runs.
 */
#include "engine/ui/PaintList.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/paint/Painter.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

/// Less than a pixel, so that rounding does not keep a backdrop from counting as covering the screen.
constexpr float CoverTolerance = 0.25f;

// Computes point * scale + center * (1 - scale), which leaves the centre in place: at 0.9, a point
// 10 away ends up 9 away.
Mat4 ScaleAboutCenter(const RectTransform& rect, float scale) {
    const Vec3 center = rect.ToWorld({rect.LocalRect().Center(), 0});
    return glm::scale(glm::translate(Mat4(1), center * (1 - scale)), Vec3(scale));
}

bool Covers(const Rect& box, const Rect& screen) {
    return box.Contains(screen.min + CoverTolerance) && box.Contains(screen.max - CoverTolerance);
}

}  // namespace

void PaintList::Gather() {
    items.clear();
    hidesWorld = false;
    screen = {{}, Screen::Size()};
    for (const Ref<Canvas>& canvas : Canvas::Roots()) {
        const Ref<Camera> camera = canvas->Viewer();
        // A world canvas without a camera is skipped, while a screen canvas goes in with a null
        // one.
        if (camera || !canvas->IsInWorld()) Visit(*canvas, {.camera = camera.Get()});
    }
}

void PaintList::Visit(Transform& node, Inherited above) {
    const SceneObject& object = *node.object;
    if (!object.IsActive() || node.LocalScale().x == 0 || node.LocalScale().y == 0) return;
    if (const CanvasGroup* group = CanvasGroup::On(object)) above.tint.a *= Clamp01(group->alpha);
    if (above.tint.a <= 0) return;

    if (const Ref<Widget> widget = object.Get<Widget>(); widget && widget->IsLive()) {
        above.tint = above.tint * widget->DrawnTint();
        if (const float scale = widget->DrawnScale(); scale != 1) {
            // The matrix on the right applies first, so a pressed widget inside another shrinks
            // about its own centre before the outer press acts.
            above.press = above.press.value_or(Mat4(1)) * ScaleAboutCenter(RectTransform::Of(*widget), scale);
        }
    }
    // An object's graphics go in before its children, which therefore draw over them.
    for (const auto& component : object.Components()) {
        if (Graphic* graphic = component->As<Graphic>(); graphic && graphic->IsLive()) Add(*graphic, above);
    }

    // Set after the object's own graphics were added, so it cuts only what lies below the object.
    // Nested areas intersect, and under a camera there is no clipping.
    if (const std::optional<Rect> clip = above.camera ? std::nullopt : ClipArea::On(object)) {
        above.clip = clip->Intersection(above.clip.value_or(screen));
    }
    for (const Ref<Transform>& child : node.Children()) Visit(*child, above);
}

void PaintList::Add(Graphic& graphic, const Inherited& above) {
    const Color tint = graphic.color * above.tint;
    if (tint.a <= 0) return;
    const RectTransform& rect = graphic.Rectangle();
    Mat4 matrix = above.press ? *above.press * rect.WorldMatrix() : rect.WorldMatrix();

    if (!above.camera) {
        const Rect view = above.clip.value_or(screen);
        const Rect box = rect.WorldBox(graphic.Extent());
        if (!box.Overlaps(view)) return;
        // All that was gathered so far lies behind this graphic and can go, earlier canvases
        // included. The tint counts too: an opaque image at half alpha hides nothing.
        if (graphic.IsOpaque() && tint.a >= 1 && Covers(box.Intersection(view), screen)) {
            items.clear();
            hidesWorld = true;
        }
        // The screen has no depth: a card that turns about an upright axis is seen flat on.
        matrix[0].z = matrix[1].z = matrix[3].z = 0;
    }
    items.push_back({&graphic, matrix, tint, above.clip, above.camera});
}

void PaintList::Paint() const {
    // Neighbouring items with the same camera share one Begin and End. The inner loop moves the
    // iterator on, so this one has no step.
    for (auto item = items.begin(); item != items.end();) {
        Painter& painter = Painter::Shared();
        const Camera* const camera = item->camera;
        camera ? painter.Begin(camera->ViewProjection()) : painter.BeginCanvas();
        for (; item != items.end() && item->camera == camera; ++item) {
            if (!camera) painter.SetClip(item->clip);
            painter.SetTransform(item->matrix, Screen::PixelsPerUnit());
            item->graphic->Paint(painter, item->tint);
        }
        painter.End();
    }
}

}  // namespace engine
