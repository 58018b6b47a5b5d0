#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/style/WindowsViewDataManager.h"

namespace brimhold {

/// One cell of a battle's rewards, in the colours of its resource, or in its own for a resource without a style.
class RewardItem : public Component {
public:
    void UpdateItem(int id, int count);

private:
    void OnCreate() override;
    void UpdateColors();

    Ref<Text> contText;
    Ref<Image> itemImage;
    Ref<Image> bgImage;
    Ref<Image> lightImage;
    Ref<Image> borderImage;
    Ref<Image> glowImage;
    int currId = 0;
    /// The colours the cell was made with.
    ResourceTypeStyleData ownStyle;

    ENGINE_COMPONENT(RewardItem, Component, (contText, itemImage, bgImage, lightImage, borderImage, glowImage))
};

}  // namespace brimhold
