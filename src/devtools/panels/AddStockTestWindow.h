#pragma once

#include <vector>

#include "core/Prelude.h"

namespace engine {
class Button;
class DropDown;
}  // namespace engine

namespace brimhold {

class ShowableComponent;

/// A tester's window that adds or takes any resource or equipment, chosen from a list.
class AddStockTestWindow : public Component {
public:
    void Show();
    void Hide();

private:
    void OnStart() override;
    void FillDropDown();
    void OnNameDropdownValueChanged(int index);
    void OnCountDropdownValueChanged(int index);
    /// Adds a fixed set of resources.
    void OnFastButtonClick();
    void OnAddButtonClick();
    void OnTakeButtonClick();

    Ref<Button> openButton;
    Ref<Button> fastButton;
    Ref<Button> closeButton;
    Ref<Button> addButton;
    Ref<Button> takeButton;
    Ref<Button> backTapCloseButton;
    Ref<ShowableComponent> showable;
    Ref<DropDown> nameDropdown;
    Ref<DropDown> countDropdown;

    /// The entity of each option.
    std::vector<int> allItems;
    /// 0 while the list is empty.
    int currId = 0;
    int currCount = 1;

    ENGINE_COMPONENT(AddStockTestWindow, Component,
                     (openButton, fastButton, closeButton, addButton, takeButton, backTapCloseButton, showable,
                      nameDropdown, countDropdown))
};

}  // namespace brimhold
