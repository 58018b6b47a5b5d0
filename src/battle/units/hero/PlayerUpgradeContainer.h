#pragma once

#include "battle/units/hero/PlayerUpgradeItem.h"

namespace brimhold {

class PlayerWeaponTrailEffect;

/// Marks a slot whose model stays the same through upgrades.
class PlayerUpgradeIgnoreItem : public Component {
    ENGINE_COMPONENT(PlayerUpgradeIgnoreItem, Component, ())
};

/// A slot on the hero's model. It holds one item, and keeps its trail on whichever item that is.
class PlayerUpgradeContainer : public Component {
public:
    UpgradeContainerType GetType() const { return type; }
    // Either may be empty.
    Ref<PlayerUpgradeItem> GetItem() const { return playerUpgradeItem; }
    Ref<PlayerWeaponTrailEffect> GetTrailEffect() const { return trailEffect; }
    bool IsIgnoreViewUpgrade() const;

    void SetNewItem(Ref<PlayerUpgradeItem> item);
    /// Spares the trail.
    void DestroyItem();

private:
    void OnCreate() override;
    void OnEnable() override { FindItem(); }
    void OnStart() override { SetNewItem(playerUpgradeItem); }
    void FindItem();

    UpgradeContainerType type = UpgradeContainerType::Axe;
    Ref<PlayerWeaponTrailEffect> trailEffect;
    Ref<PlayerUpgradeItem> playerUpgradeItem;

    ENGINE_COMPONENT(PlayerUpgradeContainer, Component, (type, trailEffect))
};

}  // namespace brimhold
