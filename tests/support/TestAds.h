#pragma once

#include <string>
#include <utility>

#include "services/AdsManager.h"

namespace brimhold {

/// An advertisement service that is always ready, and whose advertisement runs until the test ends it.
class TestAds : public IAdService {
public:
    static std::shared_ptr<TestAds> Connect() {
        const auto ads = std::make_shared<TestAds>();
        AdsManager::Connect(ads);
        return ads;
    }

    bool CanShowRewardedAd() const override { return true; }
    void ShowRewardedAd(std::function<void(bool)> completion, std::string_view placement) override {
        running = std::move(completion);
        lastPlacement = placement;
    }
    void TryShowInterstitialAd() override {}

    bool IsRunning() const { return static_cast<bool>(running); }
    void Finish(bool watchedToTheEnd = true) { std::exchange(running, {})(watchedToTheEnd); }

    std::string lastPlacement;

private:
    std::function<void(bool)> running;
};

}  // namespace brimhold
