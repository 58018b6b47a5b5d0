/*
 * Compares the time of each accepted click with the one before to decide whether to raise the
 * action.
 */
#include "ui/widgets/DoubleClickImage.h"

#include "engine/ui/CanvasGroup.h"

namespace brimhold {

ENGINE_REGISTER(DoubleClickImage)

void DoubleClickImage::OnPointerClick(const Pointer&) {
    if (!CanvasGroup::AllowsInput(*object)) return;
    // The time is replaced even when the action is raised, so taps at 0, 0.4 and 0.8 s raise it
    // twice.
    const std::optional<double> previous = std::exchange(lastClickTime, Time::Now());
    if (oneClick || (previous && Time::Now() - *previous < doubleClickDelay)) action.Raise();
}

}  // namespace brimhold
