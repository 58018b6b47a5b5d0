#pragma once

#include "engine/ui/ScrollView.h"
#include "menus/buildings/BuildingsWindowContent.h"
#include "ui/windows/WindowBase.h"

namespace brimhold {

/// The main menu's page of the buildings that the player owns.
class BuildingsWindow : public WindowBase {
public:
    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override { HideImmediately(); }

private:
    Ref<BuildingsWindowContent> content;
    Ref<ScrollView> list;

    ENGINE_COMPONENT(BuildingsWindow, WindowBase, (content, list))
};

}  // namespace brimhold
