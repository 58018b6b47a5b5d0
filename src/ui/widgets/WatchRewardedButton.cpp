/*
 * A click passes two gates, the stop flag and the availability of an advertisement, before the
 * start action runs and the request goes out under the stored placement name. The result comes
 * back through a callback and ends in the completion or the failure action. UpdateItem changes
 * looks only, while StopWork also makes clicks do nothing until StartWork.
 */
#include "ui/widgets/WatchRewardedButton.h"

#include "services/AdsManager.h"
#include "services/analytics/Analytics.h"
#include "ui/text/TextFormater.h"

namespace brimhold {

ENGINE_REGISTER(WatchRewardedButton)

void WatchRewardedButton::Init(Action onComplete, Action onStartWatch, Action notReady, Action onFailed) {
    onCompleteAction = std::move(onComplete);
    onStartWatchAction = std::move(onStartWatch);
    notReadyAction = std::move(notReady);
    onFailedAction = std::move(onFailed);
    button->onClick.Add(this, &WatchRewardedButton::OnButtonClick);
}

void WatchRewardedButton::UpdateButton(std::string placementName, const std::string& buttonTitle,
                                       const Sprite& sprite) {
    adPlacementName = std::move(placementName);
    if (!buttonTitle.empty()) buttonTitleText->text = buttonTitle;
    buttonTextImage->object->SetActive(static_cast<bool>(sprite));
    if (sprite) buttonTextImage->sprite = sprite;
}

void WatchRewardedButton::UpdateItem(float cooldown) {
    // A cooldown of 12 gives the inactive look and a visible time; 0 or less gives the active look
    // and no time.
    buttonActive->ActiveButton(cooldown <= 0);
    if (!cooldownText) return;
    cooldownText->text = TextFormater::SecondsFormaterShort(cooldown);
    cooldownText->SetEnabled(cooldown > 0);
}

void WatchRewardedButton::StopWork() {
    // The inactive look doesn't stop presses, so OnButtonClick relies on this flag.
    cantWork = true;
    buttonActive->ActiveButton(false);
}

void WatchRewardedButton::StartWork() {
    cantWork = false;
    buttonActive->ActiveButton(true);
}

void WatchRewardedButton::OnShow() const {
    Analytics::OnShowRewardedAd(adPlacementName);
}

void WatchRewardedButton::OnButtonClick() {
    if (cantWork) return;
    if (!AdsManager::CanShowRewardedAd()) {
        if (notReadyAction) notReadyAction();
        return;
    }
    if (onStartWatchAction) onStartWatchAction();
    // Holds a Ref instead of a bare pointer, so a result that arrives after the button is gone is
    // dropped.
    const auto report = [self = Ref(this)](bool complete) {
        if (self) self->RewardedAdComplete(complete);
    };
    AdsManager::ShowRewardedAd(report, adPlacementName);
}

void WatchRewardedButton::RewardedAdComplete(bool complete) {
    // Runs a copy, which stays intact even if the action calls Init and replaces the stored ones.
    if (const Action action = complete ? onCompleteAction : onFailedAction) action();
}

}  // namespace brimhold
