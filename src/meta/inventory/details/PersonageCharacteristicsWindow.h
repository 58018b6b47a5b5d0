#pragma once

#include "meta/inventory/views/EquipmentWindow.h"
#include "ui/windows/WindowContent.h"

namespace brimhold {

/// The full list of the player's stats.
class PersonageCharacteristicsWindow : public EquipmentWindow {
public:
    void Initialization(WindowType type) override;
    void OpenWindow() override;

private:
    Ref<WindowContent> content;

    ENGINE_COMPONENT(PersonageCharacteristicsWindow, EquipmentWindow, (content))
};

}  // namespace brimhold
