#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// What the advertisement popup has given, and can give next.
struct PopupRewardAdOfferSave {
    static constexpr std::string_view SaveKey = "PopupRewardAdOffer";

    /// How often each limited resource was taken.
    OrderedMap<int, int> LimitCountRewardAdOffers;
    int AvailableRewardsCount = 0;
    /// The local-clock time from which the next point accrues. From 0, a new player starts with all of them.
    double RewardPointStartCooldown = 0;

    ENGINE_RECORD(PopupRewardAdOfferSave, (LimitCountRewardAdOffers, AvailableRewardsCount, RewardPointStartCooldown))
};

}  // namespace brimhold
