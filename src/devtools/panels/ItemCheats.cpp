#include "devtools/panels/ItemCheats.h"

#include "data/entities/EntitiesDataManager.h"
#include "meta/inventory/InventoryManager.h"
#include "services/stock/Stock.h"

namespace brimhold {

void ItemCheats::Add(int id, int count) {
    const EntityType type = EntitiesDataManager::GetEntityType(id);
    if (type == EntityType::Resource) Stock::Add(id, count);
    if (type != EntityType::Equipment) return;
    for (int left = std::min(count, MostEquipmentAtOnce); left > 0; --left) {
        // A second weapon of one type is refused, and so would all the rest be.
        if (!InventoryManager::Add(id, 0)) return;
    }
}

void ItemCheats::Take(int id, int count) {
    if (EntitiesDataManager::GetEntityType(id) == EntityType::Resource) Stock::Take(id, count);
}

}  // namespace brimhold
