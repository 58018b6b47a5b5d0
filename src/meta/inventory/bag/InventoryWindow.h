/*
 * Declares the inventory window, which passes its redraws on to two panels, one for worn items and
 * one for the bag.
 */
#pragma once

#include "engine/ui/Text.h"
#include "meta/inventory/views/EquipmentWindow.h"

namespace brimhold {

class BagItemPanel;
class PersonageItemPanel;

/// What the keeper wears, above the bag with everything else.
class InventoryWindow : public EquipmentWindow {
public:
    void Initialization(WindowType type) override;
    void InitializationLocales() override;
    void OpenWindow() override;
    void CloseWindow() override;

    // Needs Initialization to have run. It redraws in full, whatever the change was.
    void UpdateInventory();

private:
    Ref<BagItemPanel> bagItemPanel;
    Ref<PersonageItemPanel> personageItemPanel;
    Ref<Text> titleText;

    ENGINE_COMPONENT(InventoryWindow, EquipmentWindow, (bagItemPanel, personageItemPanel, titleText))
};

}  // namespace brimhold
