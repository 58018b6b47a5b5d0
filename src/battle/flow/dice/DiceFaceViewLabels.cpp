/*
 * Init indexes the label items by face, and the setters then write numbers through that map, so
 * Init has to run first.
 */
#include "battle/flow/dice/DiceFaceViewLabels.h"

#include "engine/render/WorldText.h"

namespace brimhold {

ENGINE_REGISTER(DiceFaceViewLabelItem)
ENGINE_REGISTER(DiceFaceViewLabels)

void DiceFaceViewLabels::Init() {
    labelMap.clear();
    // If two items name the same face, the later one gets the number.
    for (const Ref<DiceFaceViewLabelItem>& item : faceLabels) labelMap[item->face] = item->faceText;
}

void DiceFaceViewLabels::SetLabel(DiceFace face, int value) {
    if (const Ref<WorldText> label = labelMap.ValueOr(face)) label->text = std::to_string(value);
}

void DiceFaceViewLabels::SetAllLabels(const OrderedMap<DiceFace, int>& values) {
    for (const auto& [face, value] : values) SetLabel(face, value);
}

}  // namespace brimhold
