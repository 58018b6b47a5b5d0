#include "engine/physics/ColliderSet.h"

namespace engine {

void ColliderSet::Remove(const Collider& collider) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.collider == &collider; });
}

void ColliderSet::SetLastCenter(const Collider& collider, Vec3 center) {
    // It was enabled a moment ago, so it is near the end.
    const auto entry = std::ranges::find(entries.rbegin(), entries.rend(), &collider, &Entry::collider);
    if (entry != entries.rend()) entry->lastCenter = center;
}

Collider* ColliderSet::Find(Serial serial) const {
    const auto found = std::ranges::lower_bound(entries, serial, {}, &Entry::serial);
    return found != entries.end() && found->serial == serial ? found->collider : nullptr;
}

}  // namespace engine
