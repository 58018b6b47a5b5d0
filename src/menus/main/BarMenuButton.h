/*
 * Declares a tab with two looks, held as pairs of default and active fields, and the type of the
 * window it stands for. The owner wires it up with Init and then drives it through Select and
 * Unselect.
 */
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/windows/WindowType.h"

namespace brimhold {

/// One tab of the bottom bar. While it is selected it is larger, lit and titled, and its window is open.
class BarMenuButton : public Component {
public:
    // Call it once for a tab, since each call adds another click listener.
    void Init(int i, std::function<void(int)> onButtonClicked);
    void Select();
    void Unselect();

    // The bottom bar searches its tabs by this value and takes the first match, so two tabs should
    // not share one.
    WindowType GetWindowType() const { return windowType; }

private:
    void ShowState(bool selected);

    Color defaultBackColor;
    Color activeBackColor;
    Sprite defaultBackSprite;
    Sprite activeBackSprite;
    float defaultIconPosY = 11;
    float activeIconPosY = 34.2f;
    float defaultWidth = 206;
    float activeWidth = 256;
    float defaultHeight = 179.7f;
    float activeHeight = 189;
    WindowType windowType = WindowType::None;
    Ref<Button> button;
    Ref<Text> titleText;
    Ref<Image> backImage;
    Ref<Image> iconImage;
    Ref<Image> lightImage;

    ENGINE_COMPONENT(BarMenuButton, Component,
                     (defaultBackColor, activeBackColor, defaultBackSprite, activeBackSprite, defaultIconPosY,
                      activeIconPosY, defaultWidth, activeWidth, defaultHeight, activeHeight, windowType, button,
                      titleText, backImage, iconImage, lightImage))
};

}  // namespace brimhold
