#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace brimhold {

/// An advertisement network, as `AdsManager` needs it.
class IAdService {
public:
    virtual ~IAdService() = default;

    virtual bool CanShowRewardedAd() const = 0;
    virtual void ShowRewardedAd(std::function<void(bool)> completion, std::string_view placement) = 0;
    virtual void TryShowInterstitialAd() = 0;
};

/// The game's only way to advertisements. The game connects no service, so none is ever ready.
class AdsManager {
public:
    /// For the rest of the run.
    static void Connect(std::shared_ptr<IAdService> adService);

    static bool CanShowRewardedAd();
    /// For use when one is ready: `completion` hears whether it was watched to its end.
    static void ShowRewardedAd(std::function<void(bool)> completion, std::string_view placement);
    static void TryShowInterstitialAd();
};

}  // namespace brimhold
