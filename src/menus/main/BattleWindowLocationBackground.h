/*
 * Declares the component that repaints the battle window's backdrop and title in one call, keeping
 * no record of which location is shown.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brimhold {

/// Paints the battle window with a location's name, sky and pictures.
class BattleWindowLocationBackground : public Component {
public:
    // Repaints everything on each call, so BattleWindow calls it only when the location id has
    // changed.
    void UpdateItem(int id);

private:
    Ref<Text> titleText;
    Ref<Image> bgColorImage;
    Ref<Image> bgImage;
    Ref<Image> gradientImage;
    Ref<Image> glowImage;
    Ref<Image> bottomImage;
    Ref<Image> iconImage;
    Ref<Image> enemyImage;
    Ref<Image> additionalImage;

    ENGINE_COMPONENT(BattleWindowLocationBackground, Component,
                     (titleText, bgColorImage, bgImage, gradientImage, glowImage, bottomImage, iconImage, enemyImage,
                      additionalImage))
};

}  // namespace brimhold
