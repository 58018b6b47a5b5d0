/*
 * Turns game happenings into analytics events. The reports build named values and hand them to
 * CustomEvent, which joins the event name and the values into an id and either sends it at once or
 * adds it to AnalyticsCache for merging. The minute tick sends the cache at intervals. Level
 * starts and ends also go to the sink as structured events. Per-run state holds the tick
 * countdown, the battery and time baselines and the resources gathered.
 */
#include "services/analytics/Analytics.h"

#include "core/FrameUpdateEvent.h"
#include "core/UnixTime.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/objects/IDComponent.h"
#include "engine/base/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/graphics/FPSDisplay.h"
#include "services/graphics/PerformanceInfo.h"

namespace brimhold {
namespace {

using enum AnalyticsCacheMergeType;

constexpr int SEND_CACHED_ANALYTICS_DELAY_MINUTES = 4;
/// The game has a single world.
constexpr int WorldId = 0;
// Below any real percentage, so the first reading that succeeds becomes the baseline in
// CheckDeviceBattery.
constexpr float UnknownBatteryPercent = -100;

struct State {
    int leftMinutesToSendCachedAnalytics = SEND_CACHED_ANALYTICS_DELAY_MINUTES;
    float startBattery = UnknownBatteryPercent;
    double startSessionTime = 0;
    OrderedMap<int, int> userSessionResources;
};
PerRun<State> state;

// Covers just what runs inside `send` and throws a std::exception; values built before the call
// are outside it.
template <class Send>
void IgnoringFailure(Send send) {
    try {
        send();
    } catch (const std::exception&) {
        // A lost report must never cost the player anything.
    }
}

float PercentOf(const std::optional<Battery>& battery) {
    return battery ? battery->level * 100 : UnknownBatteryPercent;
}

/// With at most two decimals.
std::string ShortText(double value) {
    std::string text = fmt::format("{:.2f}", value);
    // Two decimals are always present, so only zeros of the fraction go: 1.50 becomes 1.5, and
    // 2.00 becomes "2." and then 2.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

AnalyticsData DataOf(const Analytics::Level& level) {
    return {{"locationId", level.locationId}, {"levelIndex", level.levelIndex}, {"level", level.level}};
}

void QuestEvent(std::string_view eventName, int questId, int index) {
    Analytics::CustomEvent(eventName, {{"worldId", WorldId}, {"questId", questId}, {"questIndex", index}});
}

}  // namespace

// Replaces the whole state: the members not named return to their defaults, a full countdown and
// no resources. The baselines for the battery drain are taken here.
void Analytics::Initialization() {
    *state = {.startBattery = PercentOf(Device::ReadBattery()), .startSessionTime = UnixTime::TimeSecondsUtc()};
    FrameUpdateEvent::OnMinuteTick.AddUnique(&OnMinuteTick);
    SendCachedEvents();
}

void Analytics::CustomEvent(std::string_view eventName, const AnalyticsData& data, float value,
                            AnalyticsCacheMergeType mergeType) {
    IgnoringFailure([&] {
        Log::Info("{}/{}/{}", eventName, ToJson(data), FloatText(value));
        std::string id(eventName);
        // Values alone enter the id, not their keys, so adding or removing an entry changes the
        // event's id. A rating of 5 gives rate_us:5.
        for (const auto& [key, entry] : data) id += ':' + entry.Text();
        if (mergeType == None) return AnalyticsSink::SendDesignEvent(id, value);
        // A merged 0 becomes 1, so that events cached with Sum count how often they happened.
        AnalyticsCache::AddEvent(id, value == 0 ? 1 : value, mergeType);
    });
}

void Analytics::SendCachedEvents() {
    IgnoringFailure([] {
        // Goes straight to the sink, as these ids are already complete. One exception ends the
        // whole pass.
        for (const auto& [id, value] : AnalyticsCache::GetAll()) AnalyticsSink::SendDesignEvent(id, value);
    });
}

void Analytics::OnMinuteTick() {
    // The countdown starts at 4, so the fourth tick sends; it is reset before sending.
    if (--state->leftMinutesToSendCachedAnalytics > 0) return;
    state->leftMinutesToSendCachedAnalytics = SEND_CACHED_ANALYTICS_DELAY_MINUTES;
    SendCachedEvents();
}

std::string_view Analytics::GetCorrectName(std::string_view name) {
    const std::size_t bracket = name.find('(');
    if (bracket == std::string_view::npos) return name;
    // The bracket of "Archer (2)" is at 7, and the space before it goes too, leaving 6 characters.
    // A leading bracket gives an empty name, as 0 - 1 would wrap around.
    return name.substr(0, bracket == 0 ? 0 : bracket - 1);
}

void Analytics::OnStartLevel(const Level& level) {
    IgnoringFailure([&] { AnalyticsSink::Send("gameStarted", DataOf(level)); });
    CustomEvent("OnStartLevel", DataOf(level));
}

// Makes three reports: the frame rate, a structured event with the outcome and score, and a custom
// event with the duration. The last starts from a fresh DataOf, so the outcome and score stay out
// of its id.
void Analytics::OnFinishLevel(const Level& level, const Outcome& outcome) {
    CustomEvent("CheckFPS", {{"fps_avg", outcome.averageFps}});

    AnalyticsData finished = DataOf(level);
    finished["completed"] = outcome.isComplete;
    finished["score"] = outcome.experience;
    IgnoringFailure([&] { AnalyticsSink::Send("gameFinished", finished); });

    AnalyticsData data = DataOf(level);
    data["levelTime"] = outcome.levelTime;
    CustomEvent("OnFinishLevel", data);
}

// Leaves the value at 0, which CustomEvent caches as 1; equal card and ability pairs share an id
// and are summed.
void Analytics::OnOneOfThreeCardGet(int cardId, int abilityId) {
    CustomEvent("CardGet", {{"cardId", cardId}, {"abilityId", abilityId}}, 0, Sum);
}

void Analytics::OnOneOfThreeCardSet(int cardId, int abilityId) {
    CustomEvent("CardSet", {{"cardId", cardId}, {"abilityId", abilityId}}, 0, Sum);
}

// The count is part of the id, so each number of standing buildings is tallied separately.
void Analytics::OnOneOfThreeCardBuildingGet(int buildingId, int count) {
    CustomEvent("CardBuildingGet", {{"buildingId", buildingId}, {"count", count}}, 0, Sum);
}

void Analytics::OnOneOfThreeCardBuildingSet(int buildingId, int count) {
    CustomEvent("CardBuildingSet", {{"buildingId", buildingId}, {"count", count}}, 0, Sum);
}

void Analytics::OnReRollCard() {
    CustomEvent("ReRoll");
}

void Analytics::PlayerOnDeath(Ref<SceneObject> killer, int questIndex) {
    if (!killer) return;
    AnalyticsData data;
    const EntityData* entity = nullptr;
    if (const Ref<IDComponent> id = killer->Get<IDComponent>()) {
        data["KillerId"] = id->ID;
        entity = EntitiesDataManager::GetEntity(id->ID);
    } else {
        Log::Error("Something Wrong!!!");
    }
    // An entity's short name is preferred; an object without an id, or with an unknown one, is
    // reported under its own name less the bracketed suffix.
    data["killerName"] = entity ? entity->ItemNameShort : GetCorrectName(killer->name);
    data["QuestIndex"] = questIndex;
    CustomEvent("player_death", data);
}

void Analytics::EnemyOnDeath(Ref<SceneObject> killer, int tileId, int unitId) {
    if (!killer) return;
    CustomEvent("enemy_death", {{"enemyId", fmt::format("{}_{}", tileId, unitId)},
                                {"killerName", GetCorrectName(killer->name)},
                                {"worldId", WorldId}});
}

void Analytics::OnBuildingUpgrade(int buildingId, int abilityIndex, int level) {
    CustomEvent("OnBuildingUpgrade", {{"buildingId", buildingId}, {"abilityIndex", abilityIndex}, {"level", level}});
}

// An unknown characteristic is not reported. The explicit 1 counts each upgrade.
void Analytics::OnPlayerUpgrade(int characteristicId) {
    if (const EntityData* characteristic = EntitiesDataManager::GetEntity(characteristicId)) {
        CustomEvent("Upgrade", {{"Upgrade_name", characteristic->ItemNameShort}}, 1, Sum);
    }
}

void Analytics::OnStartNewQuest(int questId, int index) {
    QuestEvent("quest_start", questId, index);
}

void Analytics::OnCompleteQuest(int questId, int index) {
    QuestEvent("quest_complete", questId, index);
}

void Analytics::CreateBuilding(std::string_view buildingId, int resourceType) {
    CustomEvent("create_building", {{"buildingId", buildingId}, {"resourceType", resourceType}, {"worldId", WorldId}});
}

void Analytics::UpgradeBuilding(std::string_view buildingId, int level) {
    CustomEvent("upgrade_building", {{"buildingId", buildingId}, {"level", level}, {"worldId", WorldId}});
}

void Analytics::OpenNewTile(std::string_view tileId, int openTileNumber, std::string_view tileZoneName,
                            float tileTimer) {
    CustomEvent(
        "open_tile",
        {{"tileId", tileId}, {"openTileNumber", openTileNumber}, {"tileName", tileZoneName}, {"tileTimer", tileTimer}});
}

void Analytics::Travel(int travelWorldId) {
    CustomEvent("travel", {{"travelWorldId", travelWorldId}, {"worldId", WorldId}});
}

void Analytics::Teleport(std::string_view teleportType, std::string_view checkPointName) {
    AnalyticsData data{{"TeleportType", teleportType}};
    // Left out when empty, so the id has no blank part.
    if (!checkPointName.empty()) data["CheckPointName"] = checkPointName;
    CustomEvent("Teleport", data);
}

// The first gain of a type in a run also sends add_resource. The test must come before operator[],
// which creates the entry; the sum stops at the int limits instead of overflowing.
void Analytics::StockOnAddResource(int resourceType, int count) {
    if (!state->userSessionResources.contains(resourceType)) OnAddResourceOnce(resourceType);
    int& total = state->userSessionResources[resourceType];
    total = SaturatingAdd(total, count);
}

void Analytics::OnAddResourceOnce(int resourceType) {
    CustomEvent("add_resource", {{"resourceType", resourceType}, {"worldId", WorldId}});
}

void Analytics::ChangeResources(int resourceTypeTake, int takeCount, int resourceTypeAdd, int addCount) {
    CustomEvent("change_resources", {{"takeResourceType", resourceTypeTake},
                                     {"takeCount", takeCount},
                                     {"addResourceType", resourceTypeAdd},
                                     {"addCount", addCount},
                                     {"worldId", WorldId}});
}

void Analytics::OnTicketUse(std::string_view placement, std::string_view rewardType, int rewardCount) {
    CustomEvent(
        "ticket_use",
        {{"placement", placement}, {"rewardType", rewardType}, {"rewardCount", rewardCount}, {"worldId", WorldId}});
}

void Analytics::ArenaShopPurchase(int id) {
    CustomEvent("arena_shop_purchase", {{"itemId", id}, {"worldId", WorldId}});
}

void Analytics::OnWatchRewardedAd(std::string_view adPlacementName, std::string_view id, std::string_view uid,
                                  std::string_view additional) {
    CustomEvent("RewardedVideo", {{"Name", adPlacementName}, {"Id", id}, {"Uid", uid}, {"Additional", additional}});
}

void Analytics::OnRateApp(int rateCount) {
    CustomEvent("rate_us", {{"rate", rateCount}});
}

void Analytics::AppInstallSource() {
    CustomEvent("app_install", {{"source", Application::InstallerName()}});
}

void Analytics::CheckDeviceFps(std::string_view name) {
    const int mean = FPSDisplay::GetFPS().avg;
    // A mean of 0 would be cached as 1 by CustomEvent and pull the average down.
    if (mean == 0) return;
    CustomEvent("CheckDeviceFps",
                {{"QualitySetting", PerformanceInfo::Current().QualitySetting}, {"TriggerName", name}},
                static_cast<float>(mean), Average);
}

// Reports the drain per minute: from 80 percent at Initialization to 70 after 20 minutes gives
// 0.5. Nothing is sent while charging, and a reading above the baseline replaces it instead of
// being reported as a negative drain.
void Analytics::CheckDeviceBattery() {
    const std::optional<Battery> battery = Device::ReadBattery();
    if (battery && battery->charging) return;
    const float percent = PercentOf(battery);
    if (percent > state->startBattery) {
        state->startBattery = percent;
        return;
    }
    const double minutes = (UnixTime::TimeSecondsUtc() - state->startSessionTime) / 60;
    // The clock may have been set back, or no time may have passed; this also keeps the division
    // below from zero.
    if (minutes <= 0) return Log::Warning("No time has passed to measure the battery's drain over");
    CustomEvent("CheckDeviceBattery", {{"QualitySetting", PerformanceInfo::Current().QualitySetting},
                                       {"BatteryPerMin", ShortText((state->startBattery - percent) / minutes)}});
}

}  // namespace brimhold
