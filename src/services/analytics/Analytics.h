#pragma once

#include <string>
#include <string_view>

#include "services/analytics/AnalyticsCache.h"
#include "services/analytics/AnalyticsValue.h"

namespace brimhold {

/// Reports what players do. It never throws and never changes the game.
///
/// It stands beneath the features it reports on, so they hand over plain values instead of their own records.
class Analytics {
public:
    /// Where a level lies in the campaign.
    struct Level {
        int locationId = 0;
        /// Within the location.
        int levelIndex = 0;
        int level = 0;
    };

    /// How a level ended.
    struct Outcome {
        bool isComplete = false;
        float experience = 0;
        int levelTime = 0;
        int averageFps = 0;
    };

    /// Starts the minute tick and sends what the last run cached. Events can be sent before it.
    static void Initialization();

    /// The event's id is its name and the data's values, joined by colons. A merged event without a value counts 1.
    static void CustomEvent(std::string_view eventName, const AnalyticsData& data = {}, float value = 0,
                            AnalyticsCacheMergeType mergeType = AnalyticsCacheMergeType::None);
    static void SendCachedEvents();
    static void OnMinuteTick();

    /// "Archer" for "Archer (2)".
    static std::string_view GetCorrectName(std::string_view name);

    // Battles
    static void OnStartLevel(const Level& level);
    static void OnFinishLevel(const Level& level, const Outcome& outcome);
    static void OnOneOfThreeCardGet(int cardId, int abilityId);
    static void OnOneOfThreeCardSet(int cardId, int abilityId);
    /// `count` buildings stand already.
    static void OnOneOfThreeCardBuildingGet(int buildingId, int count);
    static void OnOneOfThreeCardBuildingSet(int buildingId, int count);
    static void OnReRollCard();
    /// The killer is the object that dealt the last hit; without one nothing is sent.
    static void PlayerOnDeath(Ref<SceneObject> killer, int questIndex);
    static void EnemyOnDeath(Ref<SceneObject> killer, int tileId, int unitId);

    // Progress
    static void OnBuildingUpgrade(int buildingId, int abilityIndex, int level);
    static void OnPlayerUpgrade(int characteristicId);
    static void OnStartNewQuest(int questId, int index);
    static void OnCompleteQuest(int questId, int index);
    static void CreateBuilding(std::string_view buildingId, int resourceType);
    static void UpgradeBuilding(std::string_view buildingId, int level);
    static void OpenNewTile(std::string_view tileId, int openTileNumber, std::string_view tileZoneName,
                            float tileTimer);
    static void Travel(int travelWorldId);
    static void Teleport(std::string_view teleportType = "Default", std::string_view checkPointName = {});

    // Economy
    static void StockOnAddResource(int resourceType, int count);
    static void OnAddResourceOnce(int resourceType);
    static void ChangeResources(int resourceTypeTake, int takeCount, int resourceTypeAdd, int addCount);
    static void OnTicketUse(std::string_view placement, std::string_view rewardType, int rewardCount);
    static void ArenaShopPurchase(int id);
    static void OnWatchRewardedAd(std::string_view adPlacementName, std::string_view id = "null",
                                  std::string_view uid = "null", std::string_view additional = "null");
    /// Only an advertisement that was watched to its end is reported.
    static void OnShowRewardedAd(std::string_view /*adPlacementName*/) {}

    // The application and its device
    static void ShowWindow(DescribedEnum auto windowType) { CustomEvent("show_window", {{"windowName", windowType}}); }
    static void OnRateApp(int rateCount);
    static void AppInstallSource();
    /// Ends the frame-rate measurement and reports its mean.
    static void CheckDeviceFps(std::string_view name);
    static void CheckDeviceBattery();
};

}  // namespace brimhold
