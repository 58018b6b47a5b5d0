#pragma once

#include <functional>
#include <vector>

#include "data/records/AbilityComponentData.h"
#include "engine/ui/Button.h"
#include "ui/animation/PlayTransformPumpAnim.h"
#include "ui/resources/CostItem.h"
#include "ui/widgets/ButtonActive.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {

/// One ability slot of a building: its level, its power, and the button that buys the next level.
class BuildingUpgradesAbilityItem : public Component {
public:
    /// `onUpgrade` is called after each purchase.
    void Init(std::function<void()> onUpgrade);
    void UpdateItem(int buildingId, int abilityId, int abilityIndex);
    void UpdateCanUpgradeAbility();
    void UpdateUpgradeCost();

    bool ShouldLock() const { return currLvl <= 0; }
    bool IsMaxLvl() const { return currLvl >= maxLvl; }

private:
    void UpdateTempData();
    void UpdateTypeBack();
    void UpdateItemLvl();
    void UpdateLockState();
    /// With Shift held, a developer buys a level that is locked or too dear.
    void OnUpgradeButtonClick();
    void PlayUpgradeAnim();

    Ref<ShowableComponent> lockShowable;
    Ref<Button> upgradeButton;
    /// Inactive while no price would buy a level.
    Ref<ButtonActive> upgradeButtonActive;
    Ref<Text> titleText;
    Ref<Text> typeText;
    Ref<Image> iconImage;
    Ref<Image> canUpgradeNotificationImage;
    std::vector<Ref<CostItem>> upgradeCost;
    Ref<Text> levelText;
    Ref<Text> powerText;
    Ref<Text> maxLvlText;
    Ref<Image> bgImage;
    Ref<Image> innerBgImage;
    Ref<Image> borderIconImage;
    Ref<Image> typeBgImage;
    Ref<Image> lockBgImage;
    Ref<PlayTransformPumpAnim> lvlPumpAnim;
    Ref<PlayTransformPumpAnim> powerPumpAnim;

    int currBuildingId = 0;
    int currAbilityId = 0;
    int currAbilityIndex = 0;
    int currLvl = 0;
    int maxLvl = 0;
    AbilityViewType currAbilityType = AbilityViewType::Core;
    std::function<void()> onUpgradeItem;

    ENGINE_COMPONENT(BuildingUpgradesAbilityItem, Component,
                     (lockShowable, upgradeButton, upgradeButtonActive, titleText, typeText, iconImage,
                      canUpgradeNotificationImage, upgradeCost, levelText, powerText, maxLvlText, bgImage, innerBgImage,
                      borderIconImage, typeBgImage, lockBgImage, lvlPumpAnim, powerPumpAnim))
};

}  // namespace brimhold
