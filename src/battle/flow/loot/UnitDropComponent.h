#pragma once

#include <string>
#include <vector>

#include "data/records/DropRecords.h"

namespace brimhold {

class Health;

/// Loot that the `Health` beside it leaves when killed, on top of what its entity lists.
class UnitDropComponent : public Component {
public:
    const std::vector<DropLootData>& DropLootDatas() const { return dropLootDatas; }

private:
    void OnStart() override;
    void OnDeath(Ref<Health> enemyHealth);

    /// Drops at every death, whatever the id.
    bool unlimited = false;
    std::vector<DropLootData> dropLootDatas;
    /// A unit that has one drops its loot once in a game.
    std::string uniqueId;

    ENGINE_COMPONENT(UnitDropComponent, Component, (unlimited, dropLootDatas, uniqueId))
};

}  // namespace brimhold
