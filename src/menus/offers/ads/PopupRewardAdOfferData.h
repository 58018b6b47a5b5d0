#pragma once

#include <optional>

#include "core/Prelude.h"

namespace brimhold {

/// One resource that the advertisement popup can offer.
struct RewardOfferResourceScaleData {
    int DefaultCount = 0;
    /// By the index in the quest chain from which each scale holds, in any order.
    std::optional<OrderedMap<int, float>> ScaleCount;
    /// It is offered only once this quest is complete.
    int QuestId = 0;
    /// Its weight in the random choice.
    int Priority = 0;
    /// How often it can ever be taken; 0 or less is no limit.
    int LimitCount = 0;

    float ScaleAt(int questIndex) const;

    ENGINE_RECORD(RewardOfferResourceScaleData, (DefaultCount, ScaleCount, QuestId, Priority, LimitCount))
};

/// The pace and the rewards of the advertisement popup. Times are in seconds.
struct PopupRewardAdOfferData {
    /// From the end of one popup to the next.
    float CooldownTime = 0;
    float ShowTime = 0;
    int MaxRewardPointsCount = 0;
    /// The time that a reward point takes to accrue.
    float RewardPointCooldown = 0;
    /// By resource id.
    OrderedMap<int, RewardOfferResourceScaleData> ResourceCountScale;

    ENGINE_RECORD(PopupRewardAdOfferData,
                  (CooldownTime, ShowTime, MaxRewardPointsCount, RewardPointCooldown, ResourceCountScale))
};

/// The settings record that holds it.
struct SpecialOfferDataManager {
    brimhold::PopupRewardAdOfferData PopupRewardAdOfferData;

    ENGINE_RECORD(SpecialOfferDataManager, (PopupRewardAdOfferData))
};

}  // namespace brimhold
