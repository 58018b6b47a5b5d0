/*
 * Switches one tab between its default and its selected look, and opens or closes the tab's window
 * in the same step. A click does neither by itself: it hands the tab's index to the callback from
 * Init, and the owner then decides which tabs to select and unselect.
 */
#include "menus/main/BarMenuButton.h"

#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_REGISTER(BarMenuButton)
ENGINE_OPERATIONS(BarMenuButton, Select)

void BarMenuButton::Init(int i, std::function<void(int)> onButtonClicked) {
    button->onClick.Add(this, [i, onButtonClicked = std::move(onButtonClicked)] { onButtonClicked(i); });
}

void BarMenuButton::Select() {
    ShowState(true);
    WindowManager::OpenWindow(windowType);
}

void BarMenuButton::Unselect() {
    ShowState(false);
    WindowManager::CloseWindow(windowType);
}

void BarMenuButton::ShowState(bool selected) {
    titleText->SetEnabled(selected);
    lightImage->SetEnabled(selected);
    backImage->color = selected ? activeBackColor : defaultBackColor;
    backImage->sprite = selected ? activeBackSprite : defaultBackSprite;
    RectTransform::Of(*this).SetSize(selected ? Vec2(activeWidth, activeHeight) : Vec2(defaultWidth, defaultHeight));

    // Only the height differs between the two looks, so x and z keep the values they have.
    Vec3 iconPosition = iconImage->transform->LocalPosition();
    iconPosition.y = selected ? activeIconPosY : defaultIconPosY;
    iconImage->transform->SetLocalPosition(iconPosition);
}

}  // namespace brimhold
