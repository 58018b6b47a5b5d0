#pragma once

#include "battle/units/hero/PlayerUpgradeItem.h"

namespace brimhold {

/// The catalogue of the templates of the hero's tools and gear.
class PlayerUpgradePrefabs : public Component {
public:
    /// Empty while no scene holds one.
    static Ref<PlayerUpgradePrefabs> Instance();

    /// From the lowest level up.
    const std::vector<Ref<PlayerUpgradeItem>>& GetPrefabs() const { return prefabs; }
    // The one of the highest level that is not above `level`, if any; among equals, the last.
    Ref<PlayerUpgradeItem> GetPrefab(PlayerUpgradeType type, int level) const;
    Ref<PlayerUpgradeItem> GetPrefab(UpgradeContainerType containerType, int level) const;

private:
    void OnCreate() override;

    std::vector<Ref<PlayerUpgradeItem>> prefabs;

    ENGINE_COMPONENT(PlayerUpgradePrefabs, Component, (prefabs))
};

}  // namespace brimhold
