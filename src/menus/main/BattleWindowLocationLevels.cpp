/*
 * Lays out a location's levels as evenly spaced icons and slides a track up to the current one.
 * UpdateItem stores the two level counts first, because the other steps work from them. The slider
 * comes last, since it reads the positions that the spacing step has just set.
 */
#include "menus/main/BattleWindowLocationLevels.h"

#include "data/entities/EntitiesDataManager.h"
#include "data/records/LocationRecords.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace brimhold {

namespace {

constexpr float SlideSeconds = 0.1f;
constexpr Vec2 LeftEnd{0, 0.5f};

}  // namespace

ENGINE_REGISTER(BattleWindowLocationLevels)

void BattleWindowLocationLevels::UpdateItem(int locationId, int levelIndex) {
    lastLvl = EntitiesDataManager::GetComponent<LocationLevelDataComponent>(locationId).LevelCount;
    currLvl = levelIndex + 1;
    levelText->text = fmt::format("Area {}/{}", currLvl, lastLvl);
    UpdateIcons();
    UpdateContentSize();
    UpdateSlider();
}

void BattleWindowLocationLevels::UpdateContentSize() {
    // A width of 400 with 5 icons gives a step of 100, so they sit at 0, 100 and on to 400. For a
    // single icon the divisor is held at 1, which avoids dividing by zero.
    const float step = rectTransform->Width() / static_cast<float>(std::max(ShownIcons() - 1, 1));
    for (int i = 0; i < ShownIcons(); ++i) {
        RectTransform& icon = RectTransform::Of(*levelIcons[i]);
        // Anchored to the left end, an icon's x is its distance from there.
        icon.SetAnchors(LeftEnd, LeftEnd);
        icon.SetPivot(Vec2(0.5f));
        icon.SetAnchoredPosition({step * static_cast<float>(i), 0});
    }
}

void BattleWindowLocationLevels::UpdateIcons() {
    for (int level = 1; const Ref<Image>& icon : levelIcons) {
        // At level 3 of 5, icons 1 and 2 are finished, 3 is current, 4 and 5 are default, and
        // later ones are hidden.
        icon->sprite = level < currLvl    ? finishedLevelIconSprite
                       : level == currLvl ? currentLevelIconSprite
                                          : defaultLevelIconSprite;
        icon->object->SetActive(level++ <= lastLvl);
    }
}

void BattleWindowLocationLevels::UpdateSlider() {
    // With no icon shown, the clamp below would have its upper bound under its lower one.
    if (ShownIcons() <= 0) return;
    const auto placeOf = [this](int level) {
        return RectTransform::Of(*levelIcons[std::clamp(level, 1, ShownIcons()) - 1]).AnchoredPosition().x;
    };
    Tweens::Kill(levelSlider);
    Tweens::Slide(levelSlider, InverseLerp(placeOf(1), placeOf(lastLvl), placeOf(currLvl)), SlideSeconds)
        .With(Ease::InQuad);
}

}  // namespace brimhold
