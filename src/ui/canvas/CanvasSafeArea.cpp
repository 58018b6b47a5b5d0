/*
 * Turns the safe area into anchors: from y 100 to 1900 on a screen 2000 high gives 0.05 to 0.95.
 */
#include "ui/canvas/CanvasSafeArea.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace brimhold {

ENGINE_REGISTER(CanvasSafeArea)

void CanvasSafeArea::OnCreate() {
    const Rect safeArea = Screen::SafeArea();
    RectTransform::Of(*this).SetAnchors(safeArea.min / Screen::Size(), safeArea.max / Screen::Size());
}

}  // namespace brimhold
