#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brimhold {

/// One cell of a battle's rewards, in the colours of its resource.
class RewardItem : public Component {
public:
    void UpdateItem(int id, int count);

private:
    void UpdateColors();

    Ref<Text> contText;
    Ref<Image> itemImage;
    Ref<Image> bgImage;
    Ref<Image> lightImage;
    Ref<Image> borderImage;
    Ref<Image> glowImage;
    int currId = 0;

    ENGINE_COMPONENT(RewardItem, Component, (contText, itemImage, bgImage, lightImage, borderImage, glowImage))
};

}  // namespace brimhold
