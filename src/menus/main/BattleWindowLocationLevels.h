#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace brimhold {

/// A location's levels as icons along a track, which is filled up to the level that is played next.
class BattleWindowLocationLevels : public Component {
public:
    void UpdateItem(int locationId, int levelIndex);
    /// Spreads the location's icons evenly from one end of their container to the other.
    void UpdateContentSize();

private:
    int ShownIcons() const { return std::min(lastLvl, CountOf(levelIcons)); }
    void UpdateIcons();
    void UpdateSlider();

    Ref<Text> levelText;
    Ref<Slider> levelSlider;
    /// At least as many as the longest location has levels.
    std::vector<Ref<Image>> levelIcons;
    Sprite defaultLevelIconSprite;
    Sprite currentLevelIconSprite;
    Sprite finishedLevelIconSprite;
    /// The icons' container.
    Ref<RectTransform> rectTransform;

    /// Both count from 1.
    int currLvl = 0;
    int lastLvl = 0;

    ENGINE_COMPONENT(BattleWindowLocationLevels, Component,
                     (levelText, levelSlider, levelIcons, defaultLevelIconSprite, currentLevelIconSprite,
                      finishedLevelIconSprite, rectTransform))
};

}  // namespace brimhold
