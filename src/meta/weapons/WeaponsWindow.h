#pragma once

#include "meta/inventory/views/EquipmentWindow.h"

namespace brimhold {

class WeaponsContent;

/// The list of weapons, where they gain levels and rarities.
class WeaponsWindow : public EquipmentWindow {
public:
    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;

private:
    void OnUpdateStock();

    Ref<WeaponsContent> content;

    ENGINE_COMPONENT(WeaponsWindow, EquipmentWindow, (content))
};

}  // namespace brimhold
