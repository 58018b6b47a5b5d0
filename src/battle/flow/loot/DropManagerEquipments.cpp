/*
 * Picks the item for an equipment drop. A record with a default count always tries to give an
 * item, in that count, while any other must first win a rarity roll that depends on the worth of
 * the unit and the zone. Both ways end in RandomEquipment, where a scripted start item, if
 * allowed, takes precedence over the listed ids.
 */
#include "battle/flow/loot/DropManagerEquipments.h"

#include "battle/flow/loot/DropManager.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/records/EquipmentRecords.h"

namespace brimhold {
namespace {

/// In percent, for each point of the unit's net worth times the zone's.
constexpr struct {
    RarityType rarity;
    float chance;
    float minimumZoneNetWorth;
} RarityChances[] = {{RarityType::Common, 1, 1}, {RarityType::Uncommon, 0.32f, 2}, {RarityType::Rare, 0.01f, 3}};
// A score of 100 is thus about one percent.
constexpr int HighestDraw = 10'000;

/// Each rarity has a draw of its own, and the best that hits wins.
std::optional<RarityType> RollRarity(const DropLootSourceData& source) {
    std::optional<RarityType> won;
    for (const auto [rarity, chance, minimumZoneNetWorth] : RarityChances) {
        // Stopping here relies on the table being sorted by rising minimum worth.
        if (source.ZoneNetWorth < minimumZoneNetWorth) break;
        // With a zone worth 2 and a unit worth 5, Common scores 1000, about 10 percent, and
        // Uncommon 320, about 3.2 percent. Rare is not tried, since it needs a zone worth 3.
        const float score = source.ZoneNetWorth * (source.UnitNetWorth * chance) * 100;
        // Without the lower bound, a draw of 0 would let a source worth nothing win.
        if (score >= 1 && score >= static_cast<float>(Random::Range(0, HighestDraw + 1))) won = rarity;
    }
    return won;
}

}  // namespace

std::optional<Loot> DropManagerEquipments::CalculateDrop(const DropDataComponent& dropData,
                                                         const DropLootSourceData& sourceData) const {
    const bool isCertain = dropData.DefaultCount != 0;
    int item = 0;
    if (isCertain) {
        item = RandomEquipment(dropData.Ids, !dropData.DropFromManager);
    } else if (const std::optional<RarityType> rarity = RollRarity(sourceData)) {
        // A scripted item ignores the rolled rarity, so the roll then decides only whether
        // anything drops.
        item = RandomEquipment(dropData.Ids, *rarity, !dropData.DropFromManager);
    }
    if (item == 0) return std::nullopt;

    Log::Info("EQP LOOT ID: {}", item);
    return Loot{{item, isCertain ? dropData.DefaultCount : 1}};
}

int DropManagerEquipments::RandomEquipment(std::span<const int> ids, bool ignoreStartItems) {
    if (!ignoreStartItems) {
        if (const std::optional<int> scripted = DropManager::GetNextDropItem()) return *scripted;
    }
    if (!ids.empty()) return Random::Pick(ids);
    Log::Error("A drop has no equipment to choose from");
    return 0;
}

int DropManagerEquipments::RandomEquipment(std::span<const int> ids, RarityType rarityType, bool ignoreStartItems) {
    std::vector<int> fitting;
    for (const int id : ids) {
        if (EntitiesDataManager::GetComponent<RarityTypeComponent>(id).RarityType == rarityType) fitting.push_back(id);
    }
    // If no id has the rarity and no scripted item is left, this logs an error and gives 0, which
    // means no loot.
    return RandomEquipment(fitting, ignoreStartItems);
}

}  // namespace brimhold
