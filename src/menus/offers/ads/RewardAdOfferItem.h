#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {

/// The button of the advertisement popup: the reward, with a fill that runs down. It shows the advertisement and pays.
class RewardAdOfferItem : public Component {
public:
    using Action = std::function<void()>;

    static constexpr const char* AdPlacementName = "PopupRewardAdOffer";

    /// `onComplete` hears the resource of each reward, once that is paid.
    void Init(std::function<void(int)> onComplete) { onCompleteAction = std::move(onComplete); }
    /// `onEndedShowTime` runs even when the reward was taken meanwhile, unless another offer has come first.
    void UpdateItem(int id, int count, float showTime, Action onEndedShowTime);
    void Show();
    void Hide(Action onComplete = {}, float delay = 0);

    void OnButtonClick();

private:
    void OnCreate() override { button->onClick.Add(this, &RewardAdOfferItem::OnButtonClick); }
    /// With the reward that the advertisement was started for: by now another may be on show.
    void RewardedAdComplete(bool complete, int id, int count);

    Ref<ShowableComponent> showable;
    Ref<Button> button;
    Ref<Text> countText;
    Ref<Text> timeText;
    Ref<Image> iconImage;
    Ref<Image> fillImage;
    Ref<CanvasGroup> glowImage;

    int currId = 0;
    int currCount = 0;
    std::function<void(int)> onCompleteAction;

    ENGINE_COMPONENT(RewardAdOfferItem, Component,
                     (showable, button, countText, timeText, iconImage, fillImage, glowImage))
};

}  // namespace brimhold
