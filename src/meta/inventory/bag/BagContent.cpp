/*
 * Sets the shared parent's height to rows times row height, so 3 rows of 100 give 300, and clears
 * the page's own extra size.
 */
#include "meta/inventory/bag/BagContent.h"

namespace brimhold {

void BagContent::SetViewportHeight(int rows, float rowHeight) {
    RectTransform::Of(*transform->Parent()).SetHeight(static_cast<float>(rows) * rowHeight);
    contentTransform->SetExtraSize(Vec2(0));
}

}  // namespace brimhold
