#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/stock/Cost.h"

namespace brimhold {

class ButtonActive;
class CostItem;
class RewardAdWorldPromoItem;
class WatchRewardedButton;

/// A panel in the world that offers one reward or several: for an advertisement, for free or for a price. Each `Update`
/// fills in one of its parts and shows it. A button runs its action, which may be empty, and closes the panel.
class RewardAdWorldPromoWindow : public Component {
public:
    using Action = std::function<void()>;

    /// A count of 0 is not shown.
    void UpdateContent(std::string title, std::string description, const Sprite& sprite, int count);
    /// Shows as many of the rewards as it has cells.
    void UpdateContent(std::string title, const OrderedMap<int, int>& rewards);
    void UpdateRewardButton(Action onCompleteWatchReward, const std::string& adPlacement, const Sprite& iconSprite,
                            const std::string& buttonTitle, bool oneButton);
    void UpdateFreeButton(Action onFreeButtonClick, std::string freeButtonTitle);
    void UpdateDescriptionButton(std::string buttonTitle);
    /// The button looks inactive when the stock is short, but taking the price is up to the action.
    void UpdatePurchaseButton(Action onPurchaseButtonClick, Cost cost);
    /// Forgets the actions and hides all parts.
    void Cleanup();

private:
    void OnCreate() override;
    void OnRewardedButtonClick() { Answer(onCompleteWatchRewardAction); }
    void OnFreeButtonClick() { Answer(onFreeButtonClickAction); }
    void OnPurchaseButtonClick() { Answer(onPurchaseButtonClickAction); }
    void Answer(Action action);

    /// For standing beside another button, and alone.
    Ref<WatchRewardedButton> rewardedButton;
    Ref<WatchRewardedButton> rewardedButtonOne;
    Ref<Button> freeButton;
    Ref<Text> freeButtonText;
    Ref<Button> purchaseButton;
    Ref<ButtonActive> purchaseButtonActive;
    Ref<CostItem> purchaseButtonCost;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Text> countText;
    Ref<Image> iconImage;
    Ref<SceneObject> rewardGridGO;
    /// The block of a single reward.
    Ref<SceneObject> defaultGO;
    Ref<SceneObject> descriptionButton;
    Ref<Text> descriptionButtonText;

    std::vector<Ref<RewardAdWorldPromoItem>> items;
    Action onCompleteWatchRewardAction;
    Action onFreeButtonClickAction;
    Action onPurchaseButtonClickAction;

    ENGINE_COMPONENT(RewardAdWorldPromoWindow, Component,
                     (rewardedButton, rewardedButtonOne, freeButton, freeButtonText, purchaseButton,
                      purchaseButtonActive, purchaseButtonCost, titleText, descriptionText, countText, iconImage,
                      rewardGridGO, defaultGO, descriptionButton, descriptionButtonText))
};

}  // namespace brimhold
