#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/inventory/OwnedItem.h"

namespace brimhold {

class ButtonActive;
class CostItem;
class CountIncreaseTextAnim;
class EquipmentItem;
class RarityUnlockItem;

/// The row of an owned weapon. Gold buys it a level; blueprints replace it by the weapon of the next rarity.
class WeaponUpgradeItem : public Component {
public:
    /// With `upgrade` the attack counts up from that of the level before.
    void UpdateItem(int uniqueId, bool upgrade);
    void UpdateButtonActives();

private:
    void OnCreate() override;
    void UpdateViewItem();
    void UpdateMainCharacteristicItem(bool upgrade);
    CostData RarityUpCost() const;
    bool CanRarityUp() const;

    void OnLevelUpButtonClick();
    void OnRarityUpButtonClick();
    void OnOpenInfoWindowButtonClick();
    void PlayLvlUpAnim();
    void PlayUpgradeAnim();

    Ref<EquipmentItem> equipmentItem;
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Text> attackTitleText;
    Ref<CountIncreaseTextAnim> attackTextAnim;
    /// From Uncommon up.
    std::vector<Ref<RarityUnlockItem>> rarityUnlockItems;
    Ref<ButtonActive> levelUpButtonActive;
    Ref<ButtonActive> rarityUpButtonActive;
    Ref<CostItem> levelUpCostItem;
    Ref<CostItem> rarityUpCostItem;
    Ref<Text> levelUpMaxLvlText;
    Ref<Text> rarityUpMaxLvlText;
    Ref<Button> openInfoWindowButton;

    OwnedItem item;

    ENGINE_COMPONENT(WeaponUpgradeItem, Component,
                     (equipmentItem, nameText, levelText, attackTitleText, attackTextAnim, rarityUnlockItems,
                      levelUpButtonActive, rarityUpButtonActive, levelUpCostItem, rarityUpCostItem, levelUpMaxLvlText,
                      rarityUpMaxLvlText, openInfoWindowButton))
};

}  // namespace brimhold
