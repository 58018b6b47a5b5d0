#pragma once

#include "data/records/LocationRecords.h"

namespace brimhold {

/// Where a level lies in the campaign.
struct LocationLevel {
    int locationId = 0;
    /// Within the location, from 0.
    int levelIndex = 0;

    bool operator==(const LocationLevel&) const = default;
};

/// Deals the campaign's levels out to the locations, in the order in which the design data lists them.
class LocationLevelManager {
public:
    /// -1 means the current level. Past the end of the campaign, its last level repeats for ever.
    static LocationLevel GetCurrentLocationIdAndLevelIndex(int level = -1);
    /// The first location's record for an id that is no location.
    static const LocationLevelDataComponent& GetLocationLevelDataComponent(int locationId);
};

}  // namespace brimhold
