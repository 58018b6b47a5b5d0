/*
 * Keeps a list of the enabled canvases, which OnEnable and OnDisable maintain and from which Roots
 * picks and sorts the outermost. The other methods settle a canvas's size and camera, mainly by
 * whether it is in the world.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/PerRun.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

PerRun<std::vector<Ref<Canvas>>> liveCanvases;

struct CanvasNotation {
    Canvas::Space space = Canvas::Space::Screen;
    int order = 0;
    Vec2 size{100};

    ENGINE_RECORD(CanvasNotation, (space, order, size))
};

}  // namespace

ENGINE_REGISTER(Canvas)

std::vector<Ref<Canvas>> Canvas::Roots() {
    std::vector<Ref<Canvas>> roots = *liveCanvases;
    std::erase_if(roots, [](const Ref<Canvas>& canvas) { return canvas->ParentRect() != nullptr; });
    // False sorts before true, so a world canvas comes before, and thus behind, a screen canvas of
    // the same order. The sort must be stable to keep the remaining ties in the order they were
    // enabled.
    std::ranges::stable_sort(roots, {},
                             [](const Ref<Canvas>& canvas) { return std::pair(canvas->order, !canvas->IsInWorld()); });
    return roots;
}

Ref<Camera> Canvas::Viewer() const {
    if (!IsInWorld()) return {};
    return camera ? camera : Camera::Main();
}

void Canvas::ReadContent(const ContentNode& node) {
    const auto written = node.As<CanvasNotation>();
    space = written.space;
    order = written.order;
    if (IsInWorld()) {
        SetSize(written.size);
    } else {
        SetAnchors(Vec2(0), Vec2(1));
        SetSize(Frame().Size());
    }
}

Rect Canvas::Frame() const {
    // Only a screen canvas without a parent rectangle is measured against the screen.
    return IsInWorld() || ParentRect() ? RectTransform::Frame() : Rect{{}, Screen::Size()};
}

void Canvas::OnEnable() {
    liveCanvases->emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase(*liveCanvases, this);
}

}  // namespace engine
