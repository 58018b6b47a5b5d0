/*
 * Passes advertisement calls on to one shared service. Until Connect has supplied it, none is
 * ready and both show calls do nothing, so a rewarded ad's completion is then not called.
 */
#include "services/AdsManager.h"

#include "core/Prelude.h"

namespace brimhold {
namespace {

PerRun<std::shared_ptr<IAdService>> service;

}  // namespace

void AdsManager::Connect(std::shared_ptr<IAdService> adService) {
    *service = std::move(adService);
}

bool AdsManager::CanShowRewardedAd() {
    return *service && (*service)->CanShowRewardedAd();
}

void AdsManager::ShowRewardedAd(std::function<void(bool)> completion, std::string_view placement) {
    if (*service) (*service)->ShowRewardedAd(std::move(completion), placement);
}

void AdsManager::TryShowInterstitialAd() {
    if (*service) (*service)->TryShowInterstitialAd();
}

}  // namespace brimhold
