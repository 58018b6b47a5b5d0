#pragma once

#include <functional>
#include <string_view>

#include "core/Prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace brimhold {

class ShowableComponent;
class WatchRewardedButton;

/// Offers a second chance for watching an advertisement, while the game stands paused and a ring drains. What a revive
/// restores is up to whoever asks.
class PopupRewardPlayerRevive : public Component {
public:
    static constexpr std::string_view SAVE_KEY = "PopupRewardPlayerRevive";
    /// Seconds between offers.
    static constexpr float COOLDOWN = 120;
    static constexpr float ShowTime = 10;

    /// An offer is open.
    bool IsReviveNow = false;

    /// The very first request on a device is refused.
    bool CanRevive();
    void SetReviveCooldown();
    /// `answer` hears once whether to revive.
    void OpenReward(std::function<void(bool)> answer);
    void CancelOffer();

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnStart() override;
    void LoadSave();
    void Save() const;

    void ShowTimeLeft();
    void OnCompleteWatchReward() { Answer(true); }
    void OnFailWatchReward() { CancelOffer(); }
    void Answer(bool revive);
    void CloseReward();
    /// Stops the countdown.
    void Cleanup();

    Ref<ShowableComponent> showable;
    Ref<Image> fillImage;
    Ref<Text> timeText;
    Ref<WatchRewardedButton> rewardedButton;
    Ref<Button> backTapCloseButton;
    Ref<Button> closeButton;

    std::function<void(bool)> onReviveAction;
    double lastReviveTime = 0;
    /// The first request has been refused.
    bool secondReviveTime = false;

    ENGINE_COMPONENT(PopupRewardPlayerRevive, Component,
                     (showable, fillImage, timeText, rewardedButton, backTapCloseButton, closeButton))
};

}  // namespace brimhold
