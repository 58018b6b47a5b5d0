#pragma once

#include <functional>

#include "ui/widgets/ButtonActive.h"

namespace brimhold {

/// A pager: previous and next buttons that step a number between two bounds.
class LeftRightButtonsComponent : public Component {
public:
    /// Each is told the new number.
    void Init(std::function<void(int)> onLeftButtonClick, std::function<void(int)> onRightButtonClick);
    void UpdateCurrNum(int num);
    /// The buttons' looks follow at the next `UpdateCurrNum`.
    void UpdateLastNum(int num) { lastNum = num; }

private:
    Ref<Button> leftButton;
    Ref<ButtonActive> leftButtonActive;
    Ref<Button> rightButton;
    Ref<ButtonActive> rightButtonActive;
    int lastNum = 0;
    int firstNum = 0;
    int currNum = 0;

    ENGINE_COMPONENT(LeftRightButtonsComponent, Component,
                     (leftButton, leftButtonActive, rightButton, rightButtonActive, lastNum, firstNum, currNum))
};

}  // namespace brimhold
