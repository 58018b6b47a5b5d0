#pragma once

#include <vector>

#include "menus/main/BarMenuButton.h"
#include "ui/widgets/ShowableComponent.h"
#include "ui/windows/IMenuBar.h"

namespace brimhold {

/// The foot of the main menu: tabs for the main windows, which give way to a back bar under a building's upgrades.
class BottomBarMenu : public Component, public IMenuBar {
public:
    /// Nothing to do: the right bar returns when its window opens.
    void Show() override {}
    void Hide() override;

    /// Does nothing for the tab that is selected.
    void OnButtonClicked(int index);
    /// Selects the tab of this window and opens it, also when that tab was selected already.
    void SelectWindow(WindowType windowType);

private:
    void OnStart() override;
    void InitMainMenuButtons();
    void InitBackMenuButtons();
    void OnOpenWindow(WindowType windowType);
    void BackToBattle();
    void Select(int index);

    Ref<ShowableComponent> mainMenuShowable;
    Ref<ShowableComponent> backMenuShowable;
    Ref<Button> backButton;
    Ref<Button> backBattleButton;
    int defaultSelectedIndex = 0;
    std::vector<WindowType> mainMenuWindows{WindowType::BattleWindow, WindowType::BuildingsWindow};
    std::vector<WindowType> backMainMenuWindows{WindowType::BuildingUpgradesWindow};

    std::vector<Ref<BarMenuButton>> buttons;
    int currSelectedIndex = 0;

    ENGINE_COMPONENT(BottomBarMenu, Component,
                     (mainMenuShowable, backMenuShowable, backButton, backBattleButton, defaultSelectedIndex,
                      mainMenuWindows, backMainMenuWindows))
};

}  // namespace brimhold
