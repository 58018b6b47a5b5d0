#pragma once

#include "engine/ui/Button.h"
#include "ui/widgets/ShowableComponent.h"
#include "ui/windows/WindowType.h"

namespace brimhold {

/// Opens a window that needs no data. While that window is open, whoever opened it, it can pause the game and hide.
class OpenWindowButton : public Component {
public:
    bool IsCorrectWindowType(WindowType type) const { return type == windowType; }
    bool NeedHide() const { return needHideButton; }

private:
    void OnCreate() override;
    void OnButtonClick();
    void OnOpenWindow(WindowType type);
    void OnCloseWindow(WindowType type);

    Ref<ShowableComponent> showableComponent;
    WindowType windowType = WindowType::None;
    /// The one on this object unless given.
    Ref<Button> button;
    bool needHideButton = false;
    bool needClosePrev = false;
    bool needCloseAll = false;
    bool needPuase = false;

    ENGINE_COMPONENT(OpenWindowButton, Component,
                     (showableComponent, windowType, button, needHideButton, needClosePrev, needCloseAll, needPuase))
};

}  // namespace brimhold
