#pragma once

#include <functional>
#include <string_view>

namespace brimhold {

/// The game's only way to advertisements. No advertisement service is connected, so none is ever ready.
class AdsManager {
public:
    static bool CanShowRewardedAd() { return false; }
    /// For use when one is ready: `completion` hears whether it was watched to its end.
    static void ShowRewardedAd(const std::function<void(bool)>& /*completion*/, std::string_view /*placement*/) {}
    static void TryShowInterstitialAd() {}
};

}  // namespace brimhold
