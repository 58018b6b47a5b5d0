/*
 * Finds a resource's short name by its id, and reads a cost from content.
 */
#include "services/stock/Cost.h"

#include "data/entities/EntitiesDataManager.h"

namespace brimhold {

ENGINE_REGISTER(Cost)

std::string Cost::ResourceName() const {
    const EntityData* resource = EntitiesDataManager::GetEntity(ResourceType);
    return resource ? resource->ItemNameShort : std::string();
}

void Cost::ReadContent(const ContentNode& node) {
    // Checked before `front()` below, which needs an entry to exist.
    if (node.Entries().size() != 1) node.Fail("expected one resource id with its count, such as {25: 100}");
    const ContentNode& entry = node.Entries().front();
    *this = {entry.KeyNode().As<int>(), entry.As<int>()};
}

}  // namespace brimhold
