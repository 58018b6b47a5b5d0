/*
 * Computes a new id as one above the highest counted id in use. Nothing is reserved, so the id
 * counts as taken only once it shows up among the ids that are scanned.
 */
#include "data/authoring/ZorvikDataIdGenerator.h"

#include "data/authoring/ComponentIdAttribute.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/entities/EntityFiles.h"

namespace brimhold {
namespace {

constexpr int RangeStart = 1000;

int NextId(const std::vector<int>& takenIds) {
    // Also the result's floor: with 25, 1004 and 3000 taken the next id is 1005, and with none
    // taken it is 1001.
    int highest = RangeStart;
    for (const int id : takenIds) {
        if (id <= ZorvikDataIdGenerator::ID_RANGE) highest = std::max(highest, id);
    }
    return highest + 1;
}

}  // namespace

int ZorvikDataIdGenerator::GetNextComponentId() {
    const int id = NextId(ComponentIdAttribute::TakenIds());
    Log::Info("New ID : {}", id);
    return id;
}

int ZorvikDataIdGenerator::GetNextEntityId() {
    const EntityFiles files(EntitiesDataManager::SCRIPTABLE_OBJECTS_PATH);
    std::vector<int> ids;
    // Takes the ids from the entries without calling `Read`, so an entity whose fields cannot be
    // read still counts.
    for (const EntityFiles::Entry& entry : files.Entities()) ids.push_back(entry.id);
    return NextId(ids);
}

}  // namespace brimhold
