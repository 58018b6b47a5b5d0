#pragma once

#include "menus/main/BattleWindowLocationBackground.h"
#include "menus/main/BattleWindowLocationLevels.h"
#include "ui/windows/WindowBase.h"

namespace brimhold {

/// The main menu's first page: the current location, how far the player has come in it, and the start button.
class BattleWindow : public WindowBase {
public:
    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override { HideImmediately(); }

    void UpdateLocation();
    void OnStartButtonClick();

private:
    Ref<Button> startButton;
    Ref<BattleWindowLocationLevels> locationLevels;
    Ref<BattleWindowLocationBackground> locationBackground;
    int currLocationId = 0;

    ENGINE_COMPONENT(BattleWindow, WindowBase, (startButton, locationLevels, locationBackground))
};

}  // namespace brimhold
