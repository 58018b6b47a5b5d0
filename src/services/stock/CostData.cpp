/*
 * Adds up, scales and compares lists of costs. The list is a plain vector that may hold a resource
 * twice: `AddCount` and `GetCost` work on the first match, while `ToDictionary` sums them all.
 */
#include "services/stock/CostData.h"

#include "services/stock/Stock.h"

namespace brimhold {

ENGINE_REGISTER(CostList)

void CostData::AddCount(int resourceType, int count) {
    if (resourceType == 0) return;
    const auto entry = std::ranges::find(Cost, resourceType, &brimhold::Cost::ResourceType);
    if (entry == Cost.end()) return Cost.push_back({resourceType, count});
    entry->Count = SaturatingAdd(entry->Count, count);
}

void CostData::AddCount(CostData costData) {
    for (const auto& [resourceType, count] : costData.Cost) AddCount(resourceType, count);
}

void CostData::MultiplyCount(float multiplier) {
    if (multiplier == 0 || multiplier == 1) return;
    // A multiplier of 0.5 turns 5 into 2, as 2.5 rounds to the even neighbour.
    for (auto& entry : Cost) entry.Count = RoundToInt(multiplier * static_cast<float>(entry.Count));
}

const Cost* CostData::GetCost(int resourceType) const {
    const auto entry = std::ranges::find(Cost, resourceType, &brimhold::Cost::ResourceType);
    return entry == Cost.end() ? nullptr : &*entry;
}

std::vector<Cost> CostData::GetNotEnoughCost() const {
    auto unpaid = Cost;
    std::erase_if(unpaid, [](const auto& entry) { return Stock::IsEnough(entry); });
    return unpaid;
}

OrderedMap<int, int> CostData::ToDictionary() const {
    OrderedMap<int, int> totals;
    for (const auto& [resourceType, count] : Cost) {
        // Entries of 60 and 50 for one resource come out as 110.
        totals[resourceType] = SaturatingAdd(totals.ValueOr(resourceType), count);
    }
    return totals;
}

bool CostData::IsEnoughResources(const CostData& needResources, const CostData& haveResources) {
    return std::ranges::all_of(needResources.Cost, [&](const auto& need) {
        const auto* have = haveResources.GetCost(need.ResourceType);
        // A needed resource that is absent fails, even when the needed count is 0.
        return have && have->Count >= need.Count;
    });
}

void CostData::ReadContent(const ContentNode& node) {
    // Reading replaces an earlier list and does not add to it.
    Cost.clear();
    for (const auto& [resourceType, count] : node.As<OrderedMap<int, int>>()) Cost.push_back({resourceType, count});
}

}  // namespace brimhold
