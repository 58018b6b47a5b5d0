#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brimhold {

/// One resource of a price or a reward: an icon and a count, which is red when the player has too few.
class CostItem : public Component {
public:
    Ref<Image> iconImage;
    Ref<Text> countText;

    void UpdateItem(int count);
    void UpdateItem(int id, int count);
    void UpdateItem(int count, const Sprite& sprite);
    void UpdateItem(int id, int needCount, int hasCount);
    void UpdateItem(int needCount, int hasCount, const Sprite& sprite);
    void UpdateItemEnough(int needCount, int hasCount);
    /// Shows "has/need".
    void UpdateItemFull(int needCount, int hasCount, const Sprite& sprite);

    ENGINE_COMPONENT(CostItem, Component, (iconImage, countText))
};

}  // namespace brimhold
