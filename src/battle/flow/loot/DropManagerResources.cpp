#include "battle/flow/loot/DropManagerResources.h"

#include "services/stock/Stock.h"

namespace brimhold {
namespace {

/// A unit that lacks a characteristic reads it as 0, which must not cancel its loot.
float OrOne(float factor) {
    return factor == 0 ? 1 : factor;
}

}  // namespace

std::optional<Loot> DropManagerResources::CalculateDrop(const DropDataComponent& dropData,
                                                        const DropLootSourceData& sourceData) const {
    const float richness = OrOne(sourceData.UnitNetWorth) * OrOne(sourceData.ResourceCoef);
    const int count = dropData.DefaultCount != 0 ? dropData.DefaultCount : RoundToInt(richness * dropData.CountCoef);
    Loot loot;
    for (const int id : dropData.Ids) loot[id] = count;
    return loot;
}

void DropManagerResources::Credit(int id, int count) const {
    Stock::Add(id, count, GameAnalResType::EnemyDeath);
}

}  // namespace brimhold
