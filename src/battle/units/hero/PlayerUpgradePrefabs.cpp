/*
 * Sorts the linked templates by level once, on creation, and answers lookups by tool type or by
 * slot with the same search from the top down. The search depends on that order.
 */
#include "battle/units/hero/PlayerUpgradePrefabs.h"

#include "ui/SceneSingleton.h"

namespace brimhold {
namespace {

SceneSingleton<PlayerUpgradePrefabs> instance;

template <class Kind>
Ref<PlayerUpgradeItem> Best(const std::vector<Ref<PlayerUpgradeItem>>& prefabs,
                            Kind (PlayerUpgradeItem::*kindOf)() const, Kind kind, int level) {
    // Going backwards, the first match is the highest level allowed. With levels 1, 3 and 5,
    // asking for 4 passes over 5 and gives 3, and asking for 0 gives none.
    const auto best = std::find_if(prefabs.rbegin(), prefabs.rend(), [&](Ref<PlayerUpgradeItem> prefab) {
        return std::invoke(kindOf, *prefab) == kind && prefab->GetLevel() <= level;
    });
    return best == prefabs.rend() ? nullptr : *best;
}

}  // namespace

ENGINE_REGISTER(PlayerUpgradePrefabs)

Ref<PlayerUpgradePrefabs> PlayerUpgradePrefabs::Instance() {
    return instance.Get();
}

void PlayerUpgradePrefabs::OnCreate() {
    // A stable sort keeps templates of equal level in their linked order, which settles which of
    // them counts as the last.
    std::ranges::stable_sort(prefabs, {}, &PlayerUpgradeItem::GetLevel);
}

Ref<PlayerUpgradeItem> PlayerUpgradePrefabs::GetPrefab(PlayerUpgradeType type, int level) const {
    return Best(prefabs, &PlayerUpgradeItem::GetType, type, level);
}

Ref<PlayerUpgradeItem> PlayerUpgradePrefabs::GetPrefab(UpgradeContainerType containerType, int level) const {
    return Best(prefabs, &PlayerUpgradeItem::GetContainerType, containerType, level);
}

}  // namespace brimhold
