/*
 * Turns the deaths that `Health` reports into drops: the handler looks up the dead unit's entity
 * by id and hands each loot entry listed there to `DropManager`.
 */
#include "battle/flow/loot/DropSearcherManager.h"

#include "battle/flow/loot/DropManager.h"
#include "battle/units/vitals/Health.h"
#include "data/entities/EntitiesDataManager.h"

namespace brimhold {
namespace {

PerRun<bool> blockDrop;

}  // namespace

void DropSearcherManager::Init() {
    Health::OnSomeDeath.AddUnique(&OnSomeDeath);
}

void DropSearcherManager::OnSomeDeath(Ref<Health> health, int id) {
    // The flag is read at each death, so blocking works from the next one on while the handler
    // stays subscribed.
    if (BlockDrop()) return;
    const EntityData* unit = EntitiesDataManager::GetEntityIgnoreMissing(id);
    for (const DropLootData drop : EntitiesDataManager::GetComponent<DropLootSlotDataComponent>(unit).DropLootDatas) {
        DropManager::DropLoot(drop, DropLootSourceData::OfUnit(DropLootSourceType::Admin, health, drop));
    }
}

bool DropSearcherManager::BlockDrop() {
    return *blockDrop;
}

void DropSearcherManager::SetBlockDrop(bool blocked) {
    *blockDrop = blocked;
}

}  // namespace brimhold
