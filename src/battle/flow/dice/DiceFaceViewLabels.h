#pragma once

#include <vector>

#include "core/Prelude.h"
#include "data/records/DiceFace.h"

namespace engine {
class WorldText;
}

namespace brimhold {

/// The number on one face of a die.
class DiceFaceViewLabelItem : public Component {
public:
    DiceFace face = DiceFace::Top;
    Ref<WorldText> faceText;

    ENGINE_COMPONENT(DiceFaceViewLabelItem, Component, (face, faceText))
};

/// Writes on each face of a die how many times it fires.
class DiceFaceViewLabels : public Component {
public:
    void Init();
    /// A face without a label is passed over.
    void SetLabel(DiceFace face, int value);
    void SetAllLabels(const OrderedMap<DiceFace, int>& values);

private:
    std::vector<Ref<DiceFaceViewLabelItem>> faceLabels;

    OrderedMap<DiceFace, Ref<WorldText>> labelMap;

    ENGINE_COMPONENT(DiceFaceViewLabels, Component, (faceLabels))
};

}  // namespace brimhold
