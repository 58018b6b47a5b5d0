#pragma once

#include "menus/buildings/BuildingUpgradesAbilityContent.h"
#include "menus/buildings/BuildingUpgradesSelectedBuilding.h"
#include "ui/animation/ScrollingBackAnim.h"
#include "ui/widgets/LeftRightButtonsComponent.h"
#include "ui/windows/WindowBase.h"

namespace brimhold {

class ResourceBar;

/// One building with its three ability slots, and arrows that step through the open buildings.
class BuildingUpgradesWindow : public WindowBase {
public:
    void Initialization(WindowType type) override;
    void OpenWindowData(int id);
    void OpenWindow() override;
    void CloseWindow() override;

private:
    void UpdatePrevNextButtons();
    void UpdateWindow();
    /// `index` counts the open buildings.
    void TurnToPage(int index);

    Ref<LeftRightButtonsComponent> leftRightButtonsComponent;
    Ref<BuildingUpgradesAbilityContent> abilityContent;
    Ref<BuildingUpgradesSelectedBuilding> selectedBuilding;
    Ref<ScrollingBackAnim> scrollingBackAnim;

    Ref<ResourceBar> resourceBar;
    int currId = 0;

    ENGINE_COMPONENT(BuildingUpgradesWindow, WindowBase,
                     (leftRightButtonsComponent, abilityContent, selectedBuilding, scrollingBackAnim))
};

}  // namespace brimhold
