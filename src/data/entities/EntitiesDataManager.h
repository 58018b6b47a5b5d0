#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "data/entities/EntityData.h"

namespace brimhold {

/// The design data: every entity and each manager's settings. It loads at its first use and never changes, so the
/// pointers and references it hands out last for the run. Looking up an id that no entity has is logged.
class EntitiesDataManager {
public:
    static constexpr std::string_view SCRIPTABLE_OBJECTS_PATH = "Data/Entities";

    /// Throws a `ContentError` for a broken file. The load is not tried again.
    static void Initialization();

    static const EntityData* GetEntity(int id);
    /// These two do not log.
    static const EntityData* GetEntityIgnoreMissing(int id);
    static EntityType GetEntityType(int id);

    /// In load order: by file path, then as written.
    static std::vector<const EntityData*> GetEntitiesByType(EntityType type);
    static std::span<const int> GetEntitiesByTypeIds(EntityType type);

    static std::span<const AnyRecord> GetAllComponents(int id);
    static std::vector<AnyRecord> GetAllComponentsToAdd(int id);
    static std::vector<AnyRecord> GetAllComponentsToAdd(const EntityData* entity);

    /// Null when the entity or its record is missing.
    template <class T>
    static const T* FindComponent(const EntityData* entity) {
        return entity ? entity->FindComponent<T>() : nullptr;
    }
    template <class T>
    static const T* FindComponent(int id) {
        return FindComponent<T>(GetEntity(id));
    }

    /// A default record when the entity or its record is missing.
    template <class T>
    static const T& GetComponent(const EntityData* entity) {
        return entity ? entity->GetComponent<T>() : DefaultRecord<T>;
    }
    template <class T>
    static const T& GetComponent(int id) {
        return GetComponent<T>(GetEntity(id));
    }

    template <class T>
    static bool HasComponent(const EntityData* entity) {
        return FindComponent<T>(entity) != nullptr;
    }
    template <class T>
    static bool HasComponent(int id) {
        return FindComponent<T>(id) != nullptr;
    }

    // For a type that is chosen at run time.
    static const AnyRecord* GetComponent(const EntityData* entity, const std::type_info& type);
    static bool HasComponent(const EntityData* entity, const std::type_info& type);
    static bool HasComponent(int id, const std::type_info& type);

    /// Null when the design data has no settings of exactly this type.
    template <class T>
    static const T* GetManagerData() {
        return FindRecord<T>(ManagersData());
    }

private:
    static const std::vector<AnyRecord>& ManagersData();
};

}  // namespace brimhold
