#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "meta/inventory/OwnedItem.h"
#include "meta/inventory/views/EquipmentWindow.h"

namespace brimhold {

class CharacteristicItem;
class EquipmentItem;
class RarityUnlockItem;
class WeaponCharacteristicItem;

/// Describes an owned weapon: how it handles, and what each rarity adds.
class WeaponItemInfoWindow : public EquipmentWindow {
public:
    void Initialization(WindowType type) override;
    /// Does nothing for a weapon that is not owned.
    void OpenWindowData(int uniqueId, bool equipButtonActive);
    static bool IsCorrectWindowData(int uniqueId) { return uniqueId != 0; }
    void OpenWindow() override;

private:
    void UpdateWindow();
    void UpdateWeaponInfo();
    void OnEquipButtonClick();

    Ref<EquipmentItem> equipmentItem;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<CharacteristicItem> mainCharacteristicItem;
    std::vector<Ref<WeaponCharacteristicItem>> characteristicItems;
    /// From Uncommon up.
    std::vector<Ref<RarityUnlockItem>> rarityUnlockItems;
    Ref<Button> equipButton;

    OwnedItem item;

    ENGINE_COMPONENT(WeaponItemInfoWindow, EquipmentWindow,
                     (equipmentItem, titleText, descriptionText, mainCharacteristicItem, characteristicItems,
                      rarityUnlockItems, equipButton))
};

}  // namespace brimhold
