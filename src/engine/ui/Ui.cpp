/*
 * Runs the interface's share of a frame over the root canvases: input, layout, then the list to
 * draw. The router outlives a call, so a press can begin in one frame and end in another.
 */
#include "engine/ui/Ui.h"

#include "engine/base/Faults.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PaintList.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace engine {
namespace {

PerRun<PointerRouter> router;
PerRun<PaintList> paintList;

}  // namespace

void Ui::HandleInput() {
    // The events below are hit-tested, so the canvases must fit the screen first.
    for (const Ref<Canvas>& canvas : Canvas::Roots()) canvas->Refit();
    for (const PointerEvent& event : Input::PointerEvents()) Guarded([&] { router->Handle(event); }, typeid(Ui));
    if (Input::Wheel() != Vec2())
        Guarded([] { router->TurnWheel(Input::PointerPosition(), Input::Wheel()); }, typeid(Ui));
}

void Ui::Arrange() {
    for (const Ref<Canvas>& canvas : Canvas::Roots()) {
        Guarded([&] { Layout::ArrangeTree(*canvas, Layout::Reach::Shown); }, typeid(Layout));
    }
}

const PaintList& Ui::Gather() {
    Guarded([] { paintList->Gather(); }, typeid(PaintList));
    // This is the shared list, which the next call gathers again.
    return *paintList;
}

}  // namespace engine
