#pragma once

#include <optional>

#include "data/records/LocationRecords.h"

namespace brimhold {

/// What a battle is worth.
namespace BattleRewards {

/// Resource to amount, won or lost: gold, gems if there are any, and each open building's own resource.
OrderedMap<int, int> RollResources(int experience);

/// What winning a level gives besides. None when the player already has all that it could give.
std::optional<LocationLevelVictoryRewardData> FindSpecial(int locationId, int levelIndex);

/// Grants a special reward, and returns the entity to reveal: for a building that was open, the ability it gained.
int GrantSpecial(int id, int count);

}  // namespace BattleRewards

}  // namespace brimhold
