/*
 * Answers lookups in the hero's upgrade tables and turns costs into reward counts. Both kinds of
 * question go through FirstWith, a linear search whose null result each caller turns into its own
 * fallback: null again, zero or the default count. The pointers handed out lead into the vectors
 * of this component, so they hold only as long as those vectors stay unchanged.
 */
#include "battle/units/hero/PlayerUpgradesConfig.h"

#include "ui/SceneSingleton.h"

namespace brimhold {
namespace {

SceneSingleton<PlayerUpgradesConfig> instance;

template <class Entry, class Key>
const Entry* FirstWith(const std::vector<Entry>& entries, Key Entry::*field, Key key) {
    const auto entry = std::ranges::find(entries, key, field);
    return entry == entries.end() ? nullptr : &*entry;
}

}  // namespace

ENGINE_REGISTER(PlyaerUpgradeBuildingConfig)
ENGINE_REGISTER(PlayerUpgradesConfig)

Ref<PlayerUpgradesConfig> PlayerUpgradesConfig::Instance() {
    return instance.Get();
}

int PlayerUpgradesConfig::GerRewardPercent(Cost cost) const {
    const Cost* const divisor = FirstWith(rewardPercent, &Cost::ResourceType, cost.ResourceType);
    if (!divisor) return defaultRewardCount;
    // A plain quotient, cut to a whole number: a count of 500 over a divisor of 200 gives 2. A
    // divisor of zero gives 0 and not the default count.
    return divisor->Count == 0 ? 0 : TruncateToInt(static_cast<double>(cost.Count) / divisor->Count);
}

const PlayerUpgradeData* PlayerUpgradesConfig::GetPlayerUpgrades(PlayerUpgradeType type) const {
    return FirstWith(playerUpgrades, &PlayerUpgradeData::Type, type);
}

const LevelPowerData* PlayerUpgradesConfig::GetPlayerUpgradeLevelPowerData(PlayerUpgradeType type, int level) const {
    const PlayerUpgradeData* const tool = GetPlayerUpgrades(type);
    return tool ? FirstWith(tool->LevelPowerData, &LevelPowerData::Level, level) : nullptr;
}

int PlayerUpgradesConfig::GetPlayerUpgrades(PlayerUpgradeType type, int level) const {
    const LevelPowerData* const entry = GetPlayerUpgradeLevelPowerData(type, level);
    return entry ? entry->Value : 0;
}

int PlayerUpgradesConfig::GetPlayerUpgradeValue(PlayerUpgradeType type, int level) const {
    const PlayerUpgradeData* const tool = GetPlayerUpgrades(type);
    if (!tool) return 0;
    int sum = 0;
    for (const LevelPowerData& entry : tool->LevelPowerData) {
        // The whole table is scanned, so its entries may stand in any order. With values 5, 10 and
        // 20 for levels 1 to 3, level 2 gives 15.
        if (entry.Level <= level) sum = SaturatingAdd(sum, entry.Value);
    }
    return sum;
}

}  // namespace brimhold
