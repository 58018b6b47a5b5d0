#pragma once

#include <optional>

#include "menus/offers/ads/PopupRewardAdOfferData.h"
#include "menus/offers/ads/PopupRewardAdOfferSave.h"
#include "save/SavedRecord.h"

namespace brimhold {

class ButtonIdleAnimation;
class RewardAdOfferItem;

/// Now and then offers some of one resource for watching an advertisement. Each reward spends a point, and points
/// accrue in real time, also while the game is closed. No scene holds one while no advertisement service is connected.
class PopupRewardAdOffer : public Component {
public:
    /// What `GetRandomId` answers when there is nothing to offer.
    static constexpr int NoOffer = -1;

    /// Chooses an offer and shows it.
    void StartWork();
    void ShowItem(int id, int count, float showTime);
    /// Ends the popup and starts the cooldown.
    void OnShowEndItem();
    /// Records that a reward of this resource was taken.
    void OnTakeResource(int id);

    int GetRandomId() const;
    float GetScale(int id) const;

    int GetRewardsPointsCount() const { return save ? (*save)->AvailableRewardsCount : 0; }
    void AddRewardPoint(int count, bool ignoreMaxCount);
    void RemoveRewardPoint();
    /// Adds one point at most.
    void CheckRewardPointCooldown();
    /// Adds the points that accrued while the game was closed, and keeps the progress towards the next.
    void CalculateOfflineRewardsPoints();

    /// The cooldown stands still between these two.
    void OnStartCutScene() { isWork = false; }
    void OnFinishCutScene() { isWork = true; }
    bool CanShowNow() const { return true; }

    void LoadSave() { save.emplace(); }
    void Save() { save.value().Save(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnInitialization();
    void OnSecondTick();
    bool CanOffer(int id, const RewardOfferResourceScaleData& row) const;
    PopupRewardAdOfferSave& Record() { return *save.value(); }

    Ref<RewardAdOfferItem> item;
    Ref<ButtonIdleAnimation> anim;

    PopupRewardAdOfferData dataManager;
    /// From its start on.
    std::optional<SavedRecord<PopupRewardAdOfferSave>> save;
    bool isCooldown = false;
    bool isWork = false;
    float leftTime = 0;

    ENGINE_COMPONENT(PopupRewardAdOffer, Component, (item, anim))
};

}  // namespace brimhold
