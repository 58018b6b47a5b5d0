/*
 * Turns a level number of the whole campaign into a location and an index within it, by walking
 * the locations and taking off each one's level count.
 */
#include "battle/flow/levels/LocationLevelManager.h"

#include "battle/flow/levels/LevelsManager.h"
#include "data/entities/EntitiesDataManager.h"

namespace brimhold {
namespace {

std::span<const int> LocationIds() {
    return EntitiesDataManager::GetEntitiesByTypeIds(EntityType::Location);
}

int FirstLocationId() {
    return LocationIds().empty() ? 0 : LocationIds().front();
}

const LocationLevelDataComponent& LevelsOf(int locationId) {
    return EntitiesDataManager::GetComponent<LocationLevelDataComponent>(locationId);
}

}  // namespace

LocationLevel LocationLevelManager::GetCurrentLocationIdAndLevelIndex(int level) {
    // With locations of 3 and 5 levels, level 4 becomes index 1 of the second. Level 8 runs past
    // the end and gives the second's last index, 4.
    int levelIndex = level == -1 ? LevelsManager::CurrentLevel() : level;
    LocationLevel last{FirstLocationId(), 0};
    for (const int locationId : LocationIds()) {
        const int levelCount = LevelsOf(locationId).LevelCount;
        // Skipping empty locations also keeps `last` from getting an index of -1.
        if (levelCount <= 0) continue;
        if (levelIndex < levelCount) return {locationId, levelIndex};
        levelIndex -= levelCount;
        last = {locationId, levelCount - 1};
    }
    return last;
}

const LocationLevelDataComponent& LocationLevelManager::GetLocationLevelDataComponent(int locationId) {
    return LevelsOf(Contains(LocationIds(), locationId) ? locationId : FirstLocationId());
}

}  // namespace brimhold
