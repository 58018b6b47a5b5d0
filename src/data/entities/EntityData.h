#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/render/Sprite.h"

namespace brimhold {

// clang-format off
enum class EntityType {
    None, Equipment, Spell, Enemy, Characteristic, Resource, Building, Summon, DropLoot, Save, Quest, Ability, Card,
    Location, PlayerWall, PlayerUnit,
};
ENGINE_ENUM(EntityType,
    None, Equipment, Spell, Enemy, Characteristic, Resource, Building, Summon, DropLoot, Save, Quest, Ability, Card,
    Location, PlayerWall, PlayerUnit)
// clang-format on

/// What a look-up gives for a record that is not there.
template <class T>
inline const T DefaultRecord{};

/// The first record of the list that is exactly a `T`, or null.
template <class T>
const T* FindRecord(const std::vector<AnyRecord>& records) {
    for (const AnyRecord& record : records) {
        if (const T* found = record.As<T>()) return found;
    }
    return nullptr;
}

/// One designed thing, such as a resource, an enemy or a card: its names and at most one record of each type.
struct EntityData {
    engine::Sprite Sprite;
    /// A mark for designers; a disabled entity resolves like any other.
    bool Enabled = true;
    EntityType Type = EntityType::None;
    std::string ItemNameShort;
    /// Shown in place of `ItemNameShort` when given.
    std::string LocaleName;
    /// Shown in place of `ItemDescrition` when given.
    std::string LocaleDescription;
    int Id = 0;
    std::string ItemDescrition;
    std::vector<AnyRecord> Components;

    /// Records are found by their exact type, never by a base.
    template <class T>
    const T* FindComponent() const {
        return FindRecord<T>(Components);
    }
    template <class T>
    bool HasComponent() const {
        return FindComponent<T>() != nullptr;
    }
    /// A default record when the entity has none.
    template <class T>
    const T& GetComponent() const {
        const T* record = FindComponent<T>();
        return record ? *record : DefaultRecord<T>;
    }

    const AnyRecord* GetComponent(const std::type_info& type) const;
    bool HasComponent(const std::type_info& type) const { return GetComponent(type) != nullptr; }

    /// "25:Gold"
    std::string ItemName() const;
};

}  // namespace brimhold
