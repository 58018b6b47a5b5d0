#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/buildings/BuildingsWindowContentRarityColor.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {

/// One card of the buildings window: a building with the stock of its own resource, or an empty place.
class BuildingsWindowContentItem : public Component {
public:
    /// Call it once. A tap then hands `id` to `onButtonClick`.
    void Init(int id, std::function<void(int)> onButtonClick,
              Ref<BuildingsWindowContentRarityColor> contentRarityColor);

    void UpdateItem();
    void UpdateItemToEmpty();
    void UpdateResourceCount();
    void UpdateCanUpgradeBuilding();
    void UpdateNotificationUpgrade(bool canUpgrade) { upgradeNotificationImage->SetEnabled(canUpgrade); }

private:
    Ref<ShowableComponent> emptyShowable;
    /// Also the card's face, which is switched off while the place is empty.
    Ref<Button> button;
    Ref<Text> titleText;
    Ref<Image> backImage;
    Ref<Image> gradientImage;
    Ref<Image> glowImage;
    Ref<Image> buildingImage;
    Ref<Image> roleIconImage;
    Ref<Image> upgradeNotificationImage;
    Ref<Image> buildingResourceImage;
    Ref<Text> buildingResourceCountText;

    int currId = 0;
    int currBuildingResourceId = 0;
    Ref<BuildingsWindowContentRarityColor> rarityColor;

    ENGINE_COMPONENT(BuildingsWindowContentItem, Component,
                     (emptyShowable, button, titleText, backImage, gradientImage, glowImage, buildingImage,
                      roleIconImage, upgradeNotificationImage, buildingResourceImage, buildingResourceCountText))
};

}  // namespace brimhold
