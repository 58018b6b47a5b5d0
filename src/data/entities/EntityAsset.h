#pragma once

#include "data/entities/EntityData.h"

namespace brimhold {

/// An entity as read from its file. Unlike those that `EntitiesDataManager` hands out, a tool may change it.
struct EntityAsset {
    EntityData Entity;

    const Sprite& IconView() const { return Entity.Sprite; }

    /// Both leave it without records: an entity does not tell an empty list from none.
    void Test() { Clear(); }
    void Clear() { Entity.Components.clear(); }

    /// Makes `to` a likeness of `from` that shares its records, but keeps its own id, kind and players' texts.
    static EntityAsset& Clone(const EntityAsset& from, EntityAsset& to);
};

}  // namespace brimhold
