/*
 * Works out what a characteristic's level is worth and costs from design data. GetData finds the
 * row, sums its per-level amounts over the default stretch and the override ranges, applies the
 * row's multipliers and then the global ones, and adds a second resource where the rule charges
 * one. The tables must be in ascending order, because tiers and ranges are found by walking up to
 * the level.
 */
#include "meta/upgrades/PlayerUpgradeManageData.h"

#include <limits>

#include "data/entities/EntityData.h"

namespace brimhold {
namespace {

int ScalePrice(int price, float multiplier) {
    return CeilToInt(multiplier * static_cast<float>(price));
}

}  // namespace

ENGINE_REGISTER(PlayerUpgradeManageData)

std::optional<Cost> PlayerUpgradeAdditionalResourceData::GetCost(int level) const {
    const int period = EveryLevelPeriodCostAdditional;
    if (period <= 0 || NeedResourceOnlevel.empty()) {
        Log::Error("An upgrade's second price needs a period and a tier");
        return std::nullopt;
    }
    // With a start of 5 and a period of 5, levels 5, 10 and 15 pay and level 12 does not.
    if (level < StartFromLevel || level % period != 0) return std::nullopt;

    const auto tierAbove = std::ranges::find_if(NeedResourceOnlevel, [&](const auto& t) { return t[0] > level; });
    // A level below the first tier would give -1 here, and is raised to the first tier.
    const auto tier = std::max<std::ptrdiff_t>(tierAbove - NeedResourceOnlevel.begin() - 1, 0);
    const auto [firstLevel, resource] = NeedResourceOnlevel[tier];

    // Only the first tier counts from StartFromLevel. With tiers at 0 and 20, and a start and
    // period of 5, level 15 is 10 levels in, so 2 periods, while level 20 is 0 levels in and pays
    // the default count alone.
    const int levelsInTier = std::max(level - firstLevel - (tier == 0 ? StartFromLevel : 0), 0);
    const float periods = std::ceil(static_cast<float>(levelsInTier) / static_cast<float>(period));
    return Cost{resource, CeilToInt(periods * CostMultiplierPerPeriodInTier + static_cast<float>(DefaultCostCount))};
}

PlayerUpgradeValueData::Level PlayerUpgradeValueData::GetData(int level) const {
    Level total;
    // A range that starts beyond the cap, or before the one above it, holds no levels rather than fewer than none.
    const auto addLevels = [&](int count, float valueByLevel, int costByLevel) {
        count = std::max(count, 0);
        total.value += static_cast<float>(count) * valueByLevel;
        total.price = SaturatingAdd(total.price, SaturatingMultiply(count, costByLevel));
    };

    // For a single override from 10, level 12 counts 10 default levels and 2 of the override; at
    // costs of 5 and 20 the price is 50 + 40 = 90.
    const int defaultLevels = Overrides.empty() ? level : std::min(level, Overrides.front().FromLevel);
    addLevels(defaultLevels, DefaultValueByLevel, DefaultCostByLevel);

    const int cap = MaxLevel == 0 ? std::numeric_limits<int>::max() : MaxLevel;
    for (int index = 0; index < CountOf(Overrides) && Overrides[index].FromLevel <= level; ++index) {
        const OverridePlayerUpgradeData& range = Overrides[index];
        const int rangeEnd = HasIndex(Overrides, index + 1) ? Overrides[index + 1].FromLevel : cap;
        addLevels(std::min(rangeEnd, level) - range.FromLevel, range.ValueByLevel, range.CostByLevel);
    }

    if (!CustomMultiplier) return total;
    return {total.value * BoostMultiplier, ScalePrice(total.price, CostMultiplier)};
}

PlayerUpgradeManageData::Level PlayerUpgradeManageData::GetData(int characteristicId, int level) const {
    const PlayerUpgradeValueData& row = GetDataComponent(characteristicId);
    // Id 0 marks the default row, so no real characteristic can use it.
    if (row.CharacteristicID == 0) return {};

    const auto [value, firstPrice] = row.GetData(level);
    CostData price;
    price.AddCount(row.ResourceType, ScalePrice(firstPrice, AllCostMultiplier));

    // A row's own rule replaces the shared one whole; the two are never combined.
    const auto& rule = row.OverrideAdditionalResourceData ? row.OverrideAdditionalResourceData : additionalResourceData;
    if (const std::optional<Cost> second = rule ? rule->GetCost(level) : std::nullopt) {
        price.AddCount(second->ResourceType, second->Count);
    }
    return {AllBoostMultiplier * value, std::move(price)};
}

const PlayerUpgradeValueData& PlayerUpgradeManageData::GetDataComponent(int characteristicId) const {
    const auto row =
        std::ranges::find(CharacteristicsData, characteristicId, &PlayerUpgradeValueData::CharacteristicID);
    return row == CharacteristicsData.end() ? DefaultRecord<PlayerUpgradeValueData> : *row;
}

std::vector<int> PlayerUpgradeManageData::GetAllCharacteristicsIds() const {
    std::vector<int> ids;
    for (const PlayerUpgradeValueData& row : CharacteristicsData) ids.push_back(row.CharacteristicID);
    return ids;
}

}  // namespace brimhold
