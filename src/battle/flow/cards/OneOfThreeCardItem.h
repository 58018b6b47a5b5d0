#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/cards/InGameCardData.h"
#include "core/Prelude.h"
#include "engine/base/Color.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace brimhold {

class PlayTransformPumpAnim;
class ShowableComponent;

/// One card of the card window, with a face for a new building and one for everything else. A moment after it is
/// tapped, it takes its card and closes the window.
class OneOfThreeCardItem : public Component {
public:
    using Callback = std::function<void(int index, const InGameCardData& card)>;

    void Init(Callback onButtonClick, int index);
    void UpdateItem(const InGameCardData& cardData);
    void UpdateSpellItem(int cardId, int abilityId);
    void UpdateCreateBuildingItem(int buildingId);
    void UpdateDefaultItem(int cardId, const std::string& holderId);
    void UpdateDefaultItem(int cardId, int buildingId);
    void UpdateItemLvl(int currLvl, int maxLvl);
    void ResetItem();

    /// What it offers; nothing before the first draw.
    const std::optional<InGameCardData>& CardData() const { return currCardData; }

    void OnButtonClick();
    /// Drops a pick that has not been taken yet.
    void CancelPick() { StopRoutines(); }
    /// The shine that runs over the chosen card.
    void PlayGlow();
    /// How the other cards leave.
    void PlayScale();

private:
    void OnCreate() override;
    Routine OnButtonClickAndAnimComplete(float delay);
    void ShowTexts(int cardId);
    /// The owner's picture, with the card's own in its corner.
    void ShowIcons(int cardId, int ownerId);
    void ShowColors(Color back, Color border);

    Ref<ShowableComponent> buildingShowable;
    Ref<ShowableComponent> defaultShowable;
    Ref<Image> buildingImage;
    Ref<Image> buildingBackImage;
    Ref<Image> buildingGradientImage;
    Ref<Image> buildingGlowImage;
    Ref<Image> buildingRoleImage;
    Ref<Text> buildingPowerText;
    Ref<Button> button;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Image> iconImage;
    Ref<Image> spellIconImage;
    Ref<Image> spellCornerImage;
    Ref<Image> abilityBackImage;
    Ref<Image> abilityBorderImage;
    std::vector<Ref<Image>> lvlImages;
    Sprite onLvlSprite;
    Sprite offLvlSprite;
    Ref<Transform> glow;
    /// How far the glow travels to the right.
    float glowTo = 600;
    float glowAnimDuration = 0.25f;

    std::optional<InGameCardData> currCardData;
    Vec3 startGlowPos;
    Vec3 startGlowScale{1};
    Callback onButtonClickAction;
    int currIndex = 0;
    /// A pick pumps the one whose index is its new level.
    std::vector<Ref<PlayTransformPumpAnim>> pumpAnims;

    ENGINE_COMPONENT(OneOfThreeCardItem, Component,
                     (buildingShowable, defaultShowable, buildingImage, buildingBackImage, buildingGradientImage,
                      buildingGlowImage, buildingRoleImage, buildingPowerText, button, titleText, descriptionText,
                      iconImage, spellIconImage, spellCornerImage, abilityBackImage, abilityBorderImage, lvlImages,
                      onLvlSprite, offLvlSprite, glow, glowTo, glowAnimDuration))
};

}  // namespace brimhold
