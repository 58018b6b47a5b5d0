#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Keeps the bonuses that the player has bought in the `Characteristics` beside it.
class PlayerUpgrades : public Component {
public:
    static constexpr const char* SOURCE_ID = "PlayerUpgrades";

    void AddUpgradesToCharacteristics();
    /// For developers: a free level of maximum health.
    static void TestUpgradeHealth();

private:
    void OnStart() override;

    ENGINE_COMPONENT(PlayerUpgrades, Component, ())
};

}  // namespace brimhold
