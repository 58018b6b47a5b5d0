/*
 * Hands the canvas on its own object the main camera at creation, then fills the reference again
 * on any update that finds it empty.
 */
#include "ui/canvas/FindCameraForCanvas.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace brimhold {

ENGINE_REGISTER(FindCameraForCanvas)

void FindCameraForCanvas::OnCreate() {
    canvas = object->Get<Canvas>();
    canvas->camera = Camera::Main();
}

void FindCameraForCanvas::OnUpdate() {
    if (!canvas->camera) canvas->camera = Camera::Main();
}

}  // namespace brimhold
