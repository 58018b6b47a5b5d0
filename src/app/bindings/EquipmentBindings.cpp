#include "app/Bindings.h"
#include "battle/flow/army/PlayerWall.h"
#include "battle/units/stats/Characteristics.h"
#include "core/WorldManager.h"
#include "engine/scene/Scenes.h"
#include "meta/inventory/PlayerCharacteristicsBoost.h"

namespace brimhold {

void BindEquipment() {
    // As the level loads rather than when it is ready: by then the player may have opened the inventory.
    WorldManager::OnBeforeInitialization.Add([] {
        const Ref<PlayerWall> wall = Scenes::Find<PlayerWall>();
        if (wall) PlayerCharacteristicsBoost::Bind(wall->object->Get<Characteristics>());
    });
}

}  // namespace brimhold
