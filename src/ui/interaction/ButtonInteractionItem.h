#pragma once

#include "ui/interaction/ButtonInteractionData.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace brimhold {

class ButtonHold;
class ButtonPunch;

struct ButtonInteractionTypeColor {
    Color ItemBackColor;
    Color ItemBorderColor;

    ENGINE_RECORD(ButtonInteractionTypeColor, (ItemBackColor, ItemBorderColor))
};

/// One button of the `ButtonInteractionPanel`: it shows a price, an advertisement's mark or a caption, and tells a tap
/// from a press that is held.
class ButtonInteractionItem : public Component {
public:
    using Action = ButtonInteractionData::Action;

    void UpdateItem(const ButtonInteractionData& data);
    /// Without a glow, a placement, or asking whether an advertisement is ready.
    void UpdateItem(Action onButtonClick, Action onButtonHold, const Sprite& sprite, ButtonInteractionType type,
                    Cost cost = {}, std::string freeText = {});
    /// It answers nothing until it is filled again.
    void ResetItem();

private:
    void Fill(const ButtonInteractionData& data);
    void ListenToButton();
    void Paint(const ButtonInteractionTypeColor& colors);
    void UpdateButtonType();
    void UpdateFreeType(const std::string& text);
    void UpdateResourceType();
    void UpdateAdType();
    void PlayGlowAnim();
    void StopGlowAnim();

    void OnButtonClick();
    void OnShowRewardButtonClick();
    void OnButtonHold();
    void StartHold();
    void StopHold();

    Ref<ButtonPunch> buttonPunch;
    Ref<ButtonHold> buttonHold;
    Ref<Image> iconImage;
    Ref<Image> itemBackImage;
    Ref<Image> itemBorderImage;
    Ref<Text> needText;
    Ref<Image> needImage;
    // Each is shown for its own kind only.
    Ref<SceneObject> ad;
    Ref<SceneObject> resource;
    Ref<SceneObject> free;
    Ref<Text> additionalText;
    Ref<CanvasGroup> holdCG;
    Ref<Image> holdImage;
    Ref<Image> resourceBackImage;
    Sprite activeResourceBackSprite;
    Sprite nonActiveButtonSprite;
    Ref<CanvasGroup> glowImage;
    Color NotActiveItemBackColor = Color::FromBytes(173, 173, 173);
    Color NotActiveItemBorderColor = Color::FromBytes(99, 99, 99);
    OrderedMap<ButtonInteractionType, ButtonInteractionTypeColor> TypeColors{
        {ButtonInteractionType::Resource, {Color::FromBytes(0, 213, 255), Color::FromBytes(0, 138, 234)}},
        {ButtonInteractionType::Ad, {Color::FromBytes(236, 204, 255), Color::FromBytes(173, 71, 233)}},
        {ButtonInteractionType::Free, {Color::FromBytes(255, 198, 117), Color::FromBytes(249, 146, 0)}},
    };

    ButtonInteractionData shown;

    ENGINE_COMPONENT(ButtonInteractionItem, Component,
                     (buttonPunch, buttonHold, iconImage, itemBackImage, itemBorderImage, needText, needImage, ad,
                      resource, free, additionalText, holdCG, holdImage, resourceBackImage, activeResourceBackSprite,
                      nonActiveButtonSprite, glowImage, NotActiveItemBackColor, NotActiveItemBorderColor, TypeColors))
};

}  // namespace brimhold
