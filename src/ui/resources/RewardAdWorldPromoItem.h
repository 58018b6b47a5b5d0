#pragma once

#include "core/Prelude.h"
#include "data/records/RarityType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brimhold {

/// A framed reward cell of the confirm popup and the promotion window.
class RewardAdWorldPromoItem : public Component {
public:
    /// Also resets the border's colour.
    void UpdateItem(const Sprite& sprite, int count);
    void UpdateRareImage(RarityType rarityType);

private:
    OrderedMap<RarityType, Color> BorderColors;
    Color DefaultBorderColor;
    Ref<Image> iconImage;
    Ref<Image> borderImage;
    Ref<Text> countText;

    ENGINE_COMPONENT(RewardAdWorldPromoItem, Component,
                     (BorderColors, DefaultBorderColor, iconImage, borderImage, countText))
};

}  // namespace brimhold
