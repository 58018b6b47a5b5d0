/*
 * Declares a bag tab that hands its index to a callback when clicked. Show and Hide change its
 * look through SetChosen and do not touch the page; the panel pairs the two.
 */
#pragma once

#include <functional>

#include "ui/widgets/ButtonActive.h"

namespace brimhold {

/// The tab of one page of the bag.
class BagTab : public Component {
public:
    // Adds a click handler on each call, so call it once per tab.
    void Init(std::function<void(int)> onTabButtonClick, int tabId);
    void Show() { SetChosen(true); }
    void Hide() { SetChosen(false); }

private:
    void SetChosen(bool isChosen);

    // Listed in ENGINE_COMPONENT below, as are the other colours and the references.
    Color ButtonHideColor = Color::FromBytes(195, 195, 195);
    Color ButtonShowColor = Color::FromBytes(235, 255, 255);
    Color TextHideColor = Color::FromBytes(150, 150, 150);
    Color TextShowColor = Color::FromBytes(103, 103, 103);
    Ref<Button> tabButton;
    Ref<ButtonActive> tabButtonActive;
    Ref<Text> titleText;

    ENGINE_COMPONENT(BagTab, Component,
                     (ButtonHideColor, ButtonShowColor, TextHideColor, TextShowColor, tabButton, tabButtonActive,
                      titleText))
};

}  // namespace brimhold
