#pragma once

#include <functional>
#include <string>

#include "ui/widgets/ButtonActive.h"

namespace brimhold {

/// A button that asks for a rewarded advertisement and reports how that went. Any action may be empty.
class WatchRewardedButton : public Component {
public:
    using Action = std::function<void()>;

    /// Call it once.
    void Init(Action onComplete, Action onStartWatch = {}, Action notReady = {}, Action onFailed = {});
    /// An empty title keeps the present one; without a sprite the title has no picture.
    void UpdateButton(std::string placementName, const std::string& buttonTitle = {}, const Sprite& sprite = {});
    /// Shows the seconds left until it can be used again.
    void UpdateItem(float cooldown);
    void StopWork();
    void StartWork();
    /// Reports to analytics that the offer is on screen.
    void OnShow() const;

    void OnButtonClick();
    void RewardedAdComplete(bool complete);

private:
    Ref<Button> button;
    Ref<ButtonActive> buttonActive;
    Ref<Text> buttonTitleText;
    Ref<Image> buttonTextImage;
    Ref<Text> cooldownText;
    std::string adPlacementName;

    Action onCompleteAction;
    Action notReadyAction;
    Action onStartWatchAction;
    Action onFailedAction;
    bool cantWork = false;

    ENGINE_COMPONENT(WatchRewardedButton, Component,
                     (button, buttonActive, buttonTitleText, buttonTextImage, cooldownText, adPlacementName))
};

}  // namespace brimhold
