#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brimhold {

/// Shows how far a timed production has come: its icon, a fill, the time left and a mark.
class GardenBedBuildingPanel : public Component {
public:
    void SetResourceIcon(const Sprite& icon) { resourceIcon->sprite = icon; }
    void UpdateTimer(float craftSeconds, float passedSeconds);
    void UpdateMark(bool active) { mark->SetActive(active); }
    void Show() { object->SetActive(true); }
    void Hide() { object->SetActive(false); }

private:
    Ref<Image> resourceIcon;
    Ref<Image> fillImage;
    Ref<SceneObject> mark;
    Ref<Text> timerText;

    ENGINE_COMPONENT(GardenBedBuildingPanel, Component, (resourceIcon, fillImage, mark, timerText))
};

}  // namespace brimhold
