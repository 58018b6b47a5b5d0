/*
 * Loads the entities and manager settings into one per-run state and answers look-ups from it.
 * `LoadData` goes through `EntityFiles`, storing each entity by id and listing its id under its
 * type. Look-ups by type go from those ids to the entities, and look-ups of records go through the
 * entity. A missing entity travels as null and ends as a null, false or empty result.
 */
#include "data/entities/EntitiesDataManager.h"

#include <unordered_map>

#include "data/entities/EntityFiles.h"

namespace brimhold {
namespace {

struct State {
    // Keeps the load order within each type, which the map below does not.
    OrderedMap<EntityType, std::vector<int>> entityTypeToIds;
    // Owns the entities. Pointers into it stay valid as it grows, because an `unordered_map` does
    // not move its elements on a rehash.
    std::unordered_map<int, EntityData> idToEntityData;
    std::vector<AnyRecord> managersData;
};
// Declared ahead because `state` needs its address, while its body fills `state`.
void LoadData();
PerRun<State> state{&LoadData};

void AddEntity(EntityData entity) {
    // Reads the type and id before the next line moves the entity away. An id is listed once at
    // most under a type.
    AddUnique(state->entityTypeToIds[entity.Type], entity.Id);
    state->idToEntityData[entity.Id] = std::move(entity);
}

void AddManager(const ContentNode& node) {
    AnyRecord settings(node.KeyNode(), node);
    // Compares exact types, so settings of a base and of a derived type can stand side by side.
    // The check comes before the push, so that `GetManagerData` has a single match.
    if (std::ranges::count(state->managersData, settings.Type(), &AnyRecord::Type) > 0) {
        node.Fail(fmt::format("there is another {}", settings.Type()->name));
    }
    state->managersData.push_back(std::move(settings));
}

void LoadData() {
    const EntityFiles files(EntitiesDataManager::SCRIPTABLE_OBJECTS_PATH);
    for (const EntityFiles::Entry& entry : files.Entities()) {
        try {
            AddEntity(files.Read(entry).Entity);
        } catch (const std::exception& failure) {
            // Adds the id of the entity being read to the message, then rethrows so that the load
            // stops instead of going on without that entity.
            Log::Error("{}:{}", entry.id, failure.what());
            throw;
        }
    }
    for (const ContentNode& settings : files.Settings()) AddManager(settings);
}

}  // namespace

void EntitiesDataManager::Initialization() {
    state.EnsureStarted();
}

const EntityData* EntitiesDataManager::GetEntity(int id) {
    const EntityData* entity = GetEntityIgnoreMissing(id);
    if (!entity) Log::Error("Missing entity {}", id);
    return entity;
}

// The silent look-up that the others build on. `GetEntity` adds the log entry for a missing id.
const EntityData* EntitiesDataManager::GetEntityIgnoreMissing(int id) {
    const auto found = state->idToEntityData.find(id);
    return found == state->idToEntityData.end() ? nullptr : &found->second;
}

EntityType EntitiesDataManager::GetEntityType(int id) {
    const EntityData* entity = GetEntityIgnoreMissing(id);
    return entity ? entity->Type : EntityType::None;
}

std::vector<const EntityData*> EntitiesDataManager::GetEntitiesByType(EntityType type) {
    std::vector<const EntityData*> entities;
    // Not null here, since `AddEntity` stores an entity for each id that it lists.
    for (const int id : GetEntitiesByTypeIds(type)) entities.push_back(GetEntity(id));
    return entities;
}

std::span<const int> EntitiesDataManager::GetEntitiesByTypeIds(EntityType type) {
    const std::vector<int>* ids = state->entityTypeToIds.Find(type);
    // A view of the stored list, not a copy. A type without entities gives an empty span.
    return ids ? *ids : std::span<const int>{};
}

std::span<const AnyRecord> EntitiesDataManager::GetAllComponents(int id) {
    const EntityData* entity = GetEntity(id);
    return entity ? entity->Components : std::span<const AnyRecord>{};
}

std::vector<AnyRecord> EntitiesDataManager::GetAllComponentsToAdd(int id) {
    return GetAllComponentsToAdd(GetEntity(id));
}

std::vector<AnyRecord> EntitiesDataManager::GetAllComponentsToAdd(const EntityData* entity) {
    // Copies the list, so the caller can add or remove records without touching the loaded entity.
    return entity ? entity->Components : std::vector<AnyRecord>{};
}

const AnyRecord* EntitiesDataManager::GetComponent(const EntityData* entity, const std::type_info& type) {
    return entity ? entity->GetComponent(type) : nullptr;
}

bool EntitiesDataManager::HasComponent(const EntityData* entity, const std::type_info& type) {
    return GetComponent(entity, type) != nullptr;
}

bool EntitiesDataManager::HasComponent(int id, const std::type_info& type) {
    return HasComponent(GetEntity(id), type);
}

const std::vector<AnyRecord>& EntitiesDataManager::ManagersData() {
    return state->managersData;
}

}  // namespace brimhold
