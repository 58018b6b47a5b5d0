#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/shop/items/Tintable.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {

/// The badge of a running offer: it counts down, opens the offer's window, and ends the offer when its time is up.
class ShopOfferHUDItem : public Component {
public:
    /// A colour of `Color::Clear` is the template's.
    void UpdateItem(std::string productId, const Sprite& sprite, Color backColor, Color textColor, float showTime);
    /// Stops counting and switches off, free for another offer.
    void Release();
    void OnItemButtonClick();

private:
    void OnCreate() override;
    void OnSecondTick();
    /// Returns the seconds left.
    float ShowLeftTime();

    Ref<ShowableComponent> showable;
    Ref<Text> timerText;
    Ref<Image> iconImage;
    Ref<Image> backImage;
    Ref<Image> backAuraImage;
    Ref<Image> timerBackImage;
    Ref<Button> button;

    std::vector<Tintable> backs;
    Tintable timer;
    std::string currProductId;
    float currShowTime = 0;

    ENGINE_COMPONENT(ShopOfferHUDItem, Component,
                     (showable, timerText, iconImage, backImage, backAuraImage, timerBackImage, button))
};

}  // namespace brimhold
