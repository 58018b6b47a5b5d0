#pragma once

#include <string>

#include "data/records/EquipmentRecords.h"
#include "engine/ui/Text.h"

namespace brimhold {

class ButtonActive;
class EquipmentItem;

/// The locked row of a type of weapon. It goes for good once such a weapon is owned.
class WeaponUpgradeItemClose : public Component {
private:
    void OnStart() override;
    void UpdateItem();
    void CheckItem();

    WeaponType weaponType = WeaponType::Pistol;
    RarityType rarityType = RarityType::Common;
    Sprite sprite;
    std::string title;
    std::string value;
    /// Says how the weapon is won.
    std::string unlock;

    Ref<EquipmentItem> equipmentItem;
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Text> attackText;
    Ref<Text> unlockText;
    Ref<ButtonActive> lvlButtonActive;
    Ref<ButtonActive> upgradeButtonActive;

    ENGINE_COMPONENT(WeaponUpgradeItemClose, Component,
                     (weaponType, rarityType, sprite, title, value, unlock, equipmentItem, nameText, levelText,
                      attackText, unlockText, lvlButtonActive, upgradeButtonActive))
};

}  // namespace brimhold
