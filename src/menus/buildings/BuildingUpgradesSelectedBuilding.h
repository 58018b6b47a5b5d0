#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/animation/CountIncreaseTextAnim.h"
#include "ui/animation/PlayTransformPumpAnim.h"

namespace brimhold {

/// The portrait of the building being upgraded, with its power, which counts up after a purchase.
class BuildingUpgradesSelectedBuilding : public Component {
public:
    void Init();
    void UpdateItem(int id);

private:
    void OnChangeLevel(int id);

    Ref<Text> titleText;
    Ref<Image> buildingImage;
    Ref<Image> roleTypeImage;
    /// Stands on the power text.
    Ref<CountIncreaseTextAnim> anim;
    Ref<PlayTransformPumpAnim> powerPumpAnim;

    int buildingId = 0;
    int tempPower = 0;

    ENGINE_COMPONENT(BuildingUpgradesSelectedBuilding, Component,
                     (titleText, buildingImage, roleTypeImage, anim, powerPumpAnim))
};

}  // namespace brimhold
