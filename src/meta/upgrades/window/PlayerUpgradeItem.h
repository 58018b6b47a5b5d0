#pragma once

#include <string>

#include "core/Prelude.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RowLayout;
class Sprite;
class Text;
}  // namespace engine

namespace brimhold {
class ButtonActive;
struct CostData;
class CostItem;
}  // namespace brimhold

// The hero's upgrade settings have an item of the same name.
namespace brimhold::upgrade_window {

/// One row of the upgrade window: a characteristic's level, its bonus now and next, and the price on a button.
class PlayerUpgradeItem : public Component {
public:
    /// With the characteristic, whether or not the player can pay.
    Event<int> OnUpgradeClick;
    /// With the characteristic and the point that its tip belongs to.
    Event<int, Vec3> OnTipClick;

    void Init(int id, const Sprite& sprite, std::string title);
    int CharacteristicId() const { return characteristicId; }

    /// Also ends the glow.
    void UpdateItem(int level, float currValue, float nextValue, bool percent);
    /// Shows the first two entries of the price.
    void UpdateCostItem(const CostData& price);

    void GlowAnim();
    void ResetItem();

private:
    void UpdateMaxLevelItem();

    Ref<Image> backImage;
    Ref<Image> iconImage;
    Ref<Button> upgradeButton;
    Ref<Text> maxLevelText;
    Ref<Text> nameText;
    Ref<Text> valueText;
    Ref<Text> levelText;
    Ref<RowLayout> costItemGroup;
    Ref<CostItem> costItem;
    Ref<CostItem> additionalCostItem;
    Ref<ButtonActive> upgradeButtonActive;
    Ref<CanvasGroup> glowImage;
    Ref<Button> tipButton;

    int characteristicId = 0;

    ENGINE_COMPONENT(PlayerUpgradeItem, Component,
                     (backImage, iconImage, upgradeButton, maxLevelText, nameText, valueText, levelText, costItemGroup,
                      costItem, additionalCostItem, upgradeButtonActive, glowImage, tipButton))
};

}  // namespace brimhold::upgrade_window
