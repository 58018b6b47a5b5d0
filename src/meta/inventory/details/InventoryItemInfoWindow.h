#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/inventory/OwnedItem.h"
#include "meta/inventory/views/EquipmentWindow.h"

namespace brimhold {

class ButtonActive;
class CharacteristicItem;
class CostItem;
class EquipmentItem;
class RarityUnlockItem;
class SpellDescriptionItem;
class WindowTip;

/// One owned item: its stats and perks, and the buttons that equip it and change its level.
class InventoryItemInfoWindow : public EquipmentWindow {
public:
    void Initialization(WindowType type) override;
    /// Does nothing for an item that is not owned.
    void OpenWindowData(int uniqueId);
    static bool IsCorrectWindowData(int uniqueId) { return uniqueId != 0; }
    void OpenWindow() override;
    void CloseWindow() override;

private:
    /// Reads the item afresh; false when it is not owned.
    bool CacheCurrItemData(int uniqueId);
    void OnUpdateItemLevel();

    void UpdateWindow();
    void UpdateButtons();
    void UpdateLevelUpgradeCost();
    void UpdateMainCharacteristicItem();
    /// Fills the side stats and sizes the window to them, to the spell and to the perks below.
    void UpdateContentSize();
    void UpdateAdditionalWeaponCharacteristicItem();
    void UpdateSkillDescriptionItem();

    void OnEquipButtonClick();
    void OnDequipButtonClick();
    void OnLevelUpButtonClick();
    void OnMaxLevelButtonClick();
    void OnLevelDownButtonClick();
    void PlayLevelUpAnim();

    Ref<Text> titleText;
    Ref<EquipmentItem> equipmentItem;
    Ref<CharacteristicItem> mainCharacteristicItem;
    Ref<CharacteristicItem> additionalWeaponCharacteristicItem;
    /// Holds the rows of the side stats, the weapon's damage first, and grows with them.
    Ref<RectTransform> characteristicsGrid;
    Ref<RectTransform> characteristicsBackImage;
    Ref<RectTransform> scrollViewRectTransform;
    /// The window's back, which grows by as much as the stats and the spell need.
    Ref<RectTransform> backRectTransform;
    Ref<SceneObject> passiveBackImage;
    Ref<SceneObject> separatorImage;
    /// From Common up.
    std::vector<Ref<RarityUnlockItem>> rarityUnlockItems;
    Ref<Button> equipButton;
    Ref<Button> dequipButton;
    Ref<ButtonActive> levelUpButtonActive;
    Ref<ButtonActive> maxLevelButtonActive;
    Ref<ButtonActive> levelDownButtonActive;
    Ref<WindowTip> windowTip;

    std::vector<Ref<CharacteristicItem>> characteristicItems;
    std::vector<Ref<CostItem>> costItems;
    Ref<SpellDescriptionItem> spellDescriptionItem;
    OwnedItem item;

    ENGINE_COMPONENT(InventoryItemInfoWindow, EquipmentWindow,
                     (titleText, equipmentItem, mainCharacteristicItem, additionalWeaponCharacteristicItem,
                      characteristicsGrid, characteristicsBackImage, scrollViewRectTransform, backRectTransform,
                      passiveBackImage, separatorImage, rarityUnlockItems, equipButton, dequipButton,
                      levelUpButtonActive, maxLevelButtonActive, levelDownButtonActive, windowTip))
};

}  // namespace brimhold
