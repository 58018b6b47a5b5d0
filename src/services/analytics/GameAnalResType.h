#pragma once

#include "engine/base/Reflection.h"

namespace brimhold {

// clang-format off
/// Why resources moved, as analytics hears it. `None` is not reported.
enum class GameAnalResType {
    None, CollectResource, EnemyDeath, changeResources, OpenTile, PlayerUpgrade, QuestComplete, PlayerActivity,
    InAppPurchase, Building, offlineResources, Arena, Dungeon, RewardedAd, DefensiveBuilding, Lab,
};
ENGINE_ENUM(GameAnalResType,
    None, CollectResource, EnemyDeath, changeResources, OpenTile, PlayerUpgrade, QuestComplete, PlayerActivity,
    InAppPurchase, Building, offlineResources, Arena, Dungeon, RewardedAd, DefensiveBuilding, Lab)
// clang-format on

}  // namespace brimhold
