/*
 * Releases loot that has already been calculated: objects are spawned for show, each entry is
 * credited through the subclass, and listeners are told last. When the object data adds loot only
 * when it is taken, the credit is skipped here, but the show and the event still happen.
 */
#include "battle/flow/loot/DropTypeManagerBase.h"

#include "battle/flow/loot/DropObjectManager.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {
namespace {

constexpr int MaxPacksPerNetWorth = 5;
constexpr int MaxPacksToTake = 25;
constexpr float ResourceCoefPerExtraPack = 5;

constexpr struct {
    int belowCount;
    int packs;
} DropPackCounts[] = {{8, 2}, {15, 3}, {36, 4}, {96, 5}, {150, 6}, {999999, 7}};
constexpr int SmallestCountToSplit = 3;

/// 0 leaves the choice to the spawner.
int ObjectCount(int count, const DropObjectData& data, const DropLootSourceData& source) {
    if (data.DropPackCountEqualsCount) return std::min(count, DropObjectManager::MaxObjectsByCount);
    if (!data.DropPack) return 0;
    // With a net worth of 3 and a `ResourceCoef` of 10 this makes 3 + 2 = 5 objects.
    if (!data.DropAddOnlyWhenTake) {
        return SaturatingAdd(RoundToInt(source.UnitNetWorth),
                             RoundToInt(source.ResourceCoef / ResourceCoefPerExtraPack));
    }
    // A `ResourceCoef` of 6 gives 3 packs per point of net worth, so a net worth of 4 makes 12.
    // The clamp keeps a small coefficient from giving none.
    const int packsPerNetWorth = std::clamp(RoundToInt(source.ResourceCoef / 2), 1, MaxPacksPerNetWorth);
    return std::min(RoundToInt(source.UnitNetWorth * static_cast<float>(packsPerNetWorth)), MaxPacksToTake);
}

void Show(const DropReleaseData& release, const DropObjectData& data) {
    const DropLootSourceData& source = release.DropSourceData;
    const Vec3 position = source.Health ? source.Health->transform->Position() : source.Position;
    for (const auto& [id, count] : release.Loot) {
        DropObjectManager::SpawnDropObject(id, count, position, data, ObjectCount(count, data, source));
    }
}

}  // namespace

void DropTypeManagerBase::Release(const Event<const DropReleaseData&>& onDropRelease, const DropReleaseData& release,
                                  const std::optional<DropObjectData>& objectData) const {
    if (objectData) Show(release, *objectData);
    if (!objectData || !objectData->DropAddOnlyWhenTake) {
        for (const auto& [id, count] : release.Loot) Credit(id, count);
    }
    onDropRelease.Raise(release);
}

int DropTypeManagerBase::GetDropPackCount(int count) {
    if (count < SmallestCountToSplit) return 1;
    // The first row whose bound lies above the count wins, so the rows must ascend: a count of 8
    // is past the first row and gets 3 packs.
    for (const auto [belowCount, packs] : DropPackCounts) {
        if (count < belowCount) return packs;
    }
    return 1;
}

}  // namespace brimhold
