/*
 * Prices one level of an upgrade line in its two resources, the main one first, after checking the
 * index.
 */
#include "services/stock/BuildingUpgrade.h"

namespace brimhold {

ENGINE_REGISTER(BuildingUpgradeComponent)

std::optional<CostData> BuildingUpgrade::GetCost(int level) const {
    if (!HasIndex(Levels, level)) return std::nullopt;
    return CostData{
        {{MainCostResourceId, Levels[level].SoftCost}, {AdditionalCostResourceId, Levels[level].AdditionalCost}}};
}

}  // namespace brimhold
