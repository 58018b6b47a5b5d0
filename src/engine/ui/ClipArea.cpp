/*
 * Turns an enabled clip area's rectangle, less its margin, into a world-space box. No enabled area
 * gives no value, which differs from an empty box.
 */
#include "engine/ui/ClipArea.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER(ClipArea)

std::optional<Rect> ClipArea::On(const SceneObject& object) {
    const ClipArea* const area = object.Get<ClipArea>().Get();
    if (!area || !area->IsEnabled()) return {};
    const RectTransform& rect = RectTransform::Of(*area);
    return rect.WorldBox(area->margin.Inside(rect.LocalRect()));
}

}  // namespace engine
