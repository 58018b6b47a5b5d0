#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/shop/items/Tintable.h"

namespace brimhold {

/// One entry of a pack: a picture and an amount.
class ShopWindowItemBigItems : public Component {
public:
    void Init(int id, int count);
    void UpdateColor(Color color) const { back.Tint(color); }

private:
    void OnCreate() override { back = Tintable(backImage); }

    Ref<Image> backImage;
    Ref<Image> itemImage;
    Ref<Text> countText;

    Tintable back;

    ENGINE_COMPONENT(ShopWindowItemBigItems, Component, (backImage, itemImage, countText))
};

}  // namespace brimhold
