#include "engine/physics/ColliderSet.h"

namespace engine {

void ColliderSet::Remove(const Collider& collider) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.collider == &collider; });
}

Collider* ColliderSet::Find(Serial serial) const {
    const auto found = std::ranges::lower_bound(entries, serial, {}, &Entry::serial);
    return found != entries.end() && found->serial == serial ? found->collider : nullptr;
}

}  // namespace engine
