#pragma once

#include "core/Prelude.h"
#include "data/records/PlayerUpgradeType.h"

namespace brimhold {

/// A slot on the hero's model.
enum class UpgradeContainerType { Axe, Pick, Sword, Head, ShieldHand, ShieldBack, SwordBack };
ENGINE_ENUM(UpgradeContainerType, Axe, Pick, Sword, Head, ShieldHand, ShieldBack, SwordBack)

/// Marks the model of one of the hero's tools or pieces of gear.
class PlayerUpgradeItem : public Component {
public:
    PlayerUpgradeType GetType() const { return type; }
    UpgradeContainerType GetContainerType() const { return slotType; }
    int GetLevel() const { return level; }
    // The local pose of a trail on this model.
    Vec3 GetTrailPos() const { return trailPos; }
    Vec3 GetTrailRot() const { return trailRot; }

private:
    PlayerUpgradeType type = PlayerUpgradeType::None;
    UpgradeContainerType slotType = UpgradeContainerType::Axe;
    int level = 0;
    Vec3 trailPos;
    Vec3 trailRot;

    ENGINE_COMPONENT(PlayerUpgradeItem, Component, (type, slotType, level, trailPos, trailRot))
};

}  // namespace brimhold
