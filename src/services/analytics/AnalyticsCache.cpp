#include "services/analytics/AnalyticsCache.h"

#include "core/ApplicationLoader.h"
#include "engine/platform/Preferences.h"
#include "save/SaveLoadDataManager.h"

namespace brimhold {
namespace {

/// Holds a copy of the record's `id`, which shows when a flush was made but never saved.
constexpr const char* IdPreference = "AnalyticsCacheID";

struct AnalyticsCacheSave {
    OrderedMap<std::string, float> events;
    OrderedMap<std::string, int> averageEventsCount;
    /// How many flushes there have been.
    int id = 0;

    ENGINE_RECORD(AnalyticsCacheSave, (events, averageEventsCount, id))
};

void Start() {
    AnalyticsCache::LoadSave();
    ApplicationLoader::SaveEvent.Add(&AnalyticsCache::Save);
}

PerRun<AnalyticsCacheSave> save{&Start};

}  // namespace

void AnalyticsCache::AddEvent(const std::string& eventName, float value, AnalyticsCacheMergeType mergeType) {
    save->events[eventName] += value;
    if (mergeType != AnalyticsCacheMergeType::Average) return;
    int& count = save->averageEventsCount[eventName];
    count = SaturatingAdd(count, 1);
}

OrderedMap<std::string, float> AnalyticsCache::GetAll() {
    OrderedMap<std::string, float> merged = save->events;
    for (const auto& [eventName, count] : save->averageEventsCount) {
        float* sum = merged.Find(eventName);
        if (!sum) {
            Log::Error("Something wrong!");
        } else if (count <= 0) {
            // Only a spoilt save holds such a count, and its sum would go out as a mean.
            Log::Error("AnalyticsCache.GetAll => the mean of {} counts {} values", eventName, count);
            merged.erase(eventName);
        } else {
            *sum /= static_cast<float>(count);
        }
    }
    ClearAll();
    save->id = SaturatingAdd(save->id, 1);
    Save();
    return merged;
}

void AnalyticsCache::ClearAll() {
    save->events.clear();
    save->averageEventsCount.clear();
}

void AnalyticsCache::LoadSave() {
    *save = SaveLoadDataManager::Load<AnalyticsCacheSave>(SAVE_KEY);
    if (Preferences::GetInt(IdPreference) != save->id) Log::Error("Wrong ids");
}

void AnalyticsCache::Save() {
    SaveLoadDataManager::Save(SAVE_KEY, *save);
    Preferences::SetInt(IdPreference, save->id);
}

}  // namespace brimhold
