#pragma once

#include "ui/windows/WindowBase.h"

namespace brimhold {

/// The base of the equipment's windows: each fades in and out, and a tap on its way back closes it.
class EquipmentWindow : public WindowBase {
public:
    void Initialization(WindowType type) override {
        WindowBase::Initialization(type);
        backTapCloseButton->onClick.Add(this, &EquipmentWindow::OnCloseButtonClick);
    }
    void CloseWindow() override { Hide(); }

private:
    Ref<Button> backTapCloseButton;

    ENGINE_COMPONENT(EquipmentWindow, WindowBase, (backTapCloseButton))
};

}  // namespace brimhold
