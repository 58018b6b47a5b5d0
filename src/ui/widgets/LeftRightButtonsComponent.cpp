/*
 * Each press checks its bound, steps the number by one through UpdateCurrNum and then calls that
 * side's callback. The number and the buttons' looks are therefore up to date when the callback
 * runs.
 */
#include "ui/widgets/LeftRightButtonsComponent.h"

namespace brimhold {

ENGINE_REGISTER(LeftRightButtonsComponent)

void LeftRightButtonsComponent::Init(std::function<void(int)> onLeftButtonClick,
                                     std::function<void(int)> onRightButtonClick) {
    leftButton->onClick.Add(this, [this, onLeftButtonClick] {
        if (currNum <= firstNum) return;
        UpdateCurrNum(currNum - 1);
        if (onLeftButtonClick) onLeftButtonClick(currNum);
    });
    rightButton->onClick.Add(this, [this, onRightButtonClick] {
        if (currNum >= lastNum) return;
        UpdateCurrNum(currNum + 1);
        if (onRightButtonClick) onRightButtonClick(currNum);
    });
}

void LeftRightButtonsComponent::UpdateCurrNum(int num) {
    // Stored as given: only the click handlers compare it with the bounds.
    currNum = num;
    if (!leftButtonActive || !rightButtonActive) return;
    // With bounds 0 and 3, the number 0 makes only the right button look active.
    leftButtonActive->ActiveButton(firstNum < currNum);
    rightButtonActive->ActiveButton(currNum < lastNum);
}

}  // namespace brimhold
