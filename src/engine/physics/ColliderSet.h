#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Names a collider from one enabling to the next disabling. Serials only grow, so they give every list an order that
/// owes nothing to addresses, and a collider enabled again is a stranger to all that it met before.
using Serial = std::uint32_t;

/// One event that a step found due, to be raised once the search is over.
struct Contact {
    Event<Ref<Collider>> Collider::*event;
    Serial self;
    Serial other;
};

/// The enabled colliders, in the order of their serials.
class ColliderSet {
public:
    struct Entry {
        Serial serial;
        Collider* collider;
        /// For a trigger: what it held after the last step, in ascending order, and where it then stood.
        std::vector<Serial> inside;
        std::optional<Vec3> lastCenter;
    };

    void Add(Collider& collider) { entries.push_back({nextSerial++, &collider}); }
    void Remove(const Collider& collider);
    void SetLastCenter(const Collider& collider, Vec3 center);
    /// Null once that collider has been disabled.
    Collider* Find(Serial serial) const;

    std::span<Entry> Entries() { return entries; }

private:
    std::vector<Entry> entries;
    Serial nextSerial = 1;
};

}  // namespace engine
