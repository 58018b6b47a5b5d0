/*
 * Finds what each trigger with listeners holds and turns the change since the last step into
 * contacts. The trigger's shape, stretched along its flight if it is swept, is tested against a
 * candidate list shared by triggers with the same partner layers, and the result is compared with
 * the entry's `inside` list. Results lie in one buffer that the next trigger overwrites, so they
 * are copied into the entry before the loop goes on.
 */
#include "engine/physics/Triggers.h"

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

bool IsHeard(const Collider& collider) {
    return collider.isTrigger &&
           (collider.OnEnter.HasSubscribers() || collider.OnStay.HasSubscribers() || collider.OnExit.HasSubscribers());
}

/// Adds a contact for each serial of `these` that `those` lacks; both are in ascending order.
void AddMissing(std::span<const Serial> these, std::span<const Serial> those, Contact contact,
                std::vector<Contact>& contacts) {
    // One pass walks both lists together: {2, 5, 7} against {5, 6} adds 2 and 7.
    auto next = those.begin();
    for (const Serial serial : these) {
        while (next != those.end() && *next < serial) ++next;
        if (next != those.end() && *next == serial)
            ++next;
        else
            contacts.push_back({contact.event, contact.self, serial});
    }
}

/// A shot that crosses two targets in one step must hit the nearer one first.
void SortAlongFlight(std::span<Contact> contacts, Vec3 flight, const ColliderSet& colliders) {
    std::ranges::stable_sort(contacts, {}, [&](const Contact& contact) {
        // The key is how far along the flight a target's centre lies, and ties keep the order of
        // serials. Find still knows each serial, because no listener runs during the search.
        return glm::dot(colliders.Find(contact.other)->WorldShape().center, flight);
    });
}

}  // namespace

void Triggers::Detect(ColliderSet& colliders, const PhysicsSettings& settings, std::vector<Contact>& contacts) {
    // Lists are kept from step to step, but their shapes are out of date until the first trigger
    // that needs them fills them again.
    for (Candidates& list : candidateLists) list.current = false;

    for (ColliderSet::Entry& trigger : colliders.Entries()) {
        const Collider& collider = *trigger.collider;
        if (!IsHeard(collider)) {
            // Forgetting both means that once someone listens, whatever is inside enters anew and
            // no sweep starts from an old place.
            trigger.inside.clear();
            trigger.lastCenter.reset();
            continue;
        }

        const Layer layer = collider.object->layer;
        const Shape shape = collider.WorldShape();
        // Without a last centre the sweep starts and ends here, so it has no length.
        const Vec3 from = std::exchange(trigger.lastCenter, shape.center).value_or(shape.center);
        // Only a sphere is swept, since a ball moved along a line covers exactly a capsule.
        const bool swept = shape.IsSphere() && settings.swept.Contains(layer);
        const auto inside = Overlapping(swept ? Shape::Capsule(from, shape.center, shape.radius) : shape,
                                        CandidatesOn(settings.Partners(layer), colliders));

        // Stays need a serial in both lists, so the step of an enter raises none. They come before
        // the comparison below because an unchanged list still owes them.
        if (collider.OnStay.HasSubscribers()) {
            for (const Serial other : trigger.inside)
                if (std::ranges::binary_search(inside, other))
                    contacts.push_back({&Collider::OnStay, trigger.serial, other});
        }
        if (std::ranges::equal(inside, trigger.inside)) continue;

        // Enters come first, so that a listener whose last target leaves as another arrives is never left with none.
        const size_t firstEnter = contacts.size();
        AddMissing(inside, trigger.inside, {&Collider::OnEnter, trigger.serial}, contacts);
        if (swept) SortAlongFlight(std::span(contacts).subspan(firstEnter), shape.center - from, colliders);
        // A collider disabled since the last step is missing here as well, but its serial is no
        // longer found on delivery, so no exit is raised.
        AddMissing(trigger.inside, inside, {&Collider::OnExit, trigger.serial}, contacts);
        trigger.inside.assign(inside.begin(), inside.end());
    }
}

const Triggers::Candidates& Triggers::CandidatesOn(LayerMask layers, ColliderSet& colliders) {
    const auto known = std::ranges::find(candidateLists, layers, &Candidates::layers);
    Candidates& list = known != candidateLists.end() ? *known : candidateLists.emplace_back(Candidates{layers});
    // The first caller in a step finds the mark unset and fills the list; later callers get it as
    // it is.
    if (std::exchange(list.current, true)) return list;

    list.bounds.clear();
    list.shapes.clear();
    // Entries come in ascending serials, and so do the results, which the binary search and
    // AddMissing depend on.
    for (const ColliderSet::Entry& entry : colliders.Entries()) {
        if (!entry.collider->IsOn(layers)) continue;
        const Shape& shape = list.shapes.emplace_back(entry.collider->WorldShape());
        list.bounds.push_back({shape.center, shape.InnerRadius(), shape.OuterRadius(), entry.serial});
    }
    return list;
}

std::span<const Serial> Triggers::Overlapping(const Shape& shape, const Candidates& candidates) {
    const Bounds own{shape.center, shape.InnerRadius(), shape.OuterRadius()};
    overlapping.resize(candidates.bounds.size());
    size_t count = 0;
    for (size_t i = 0; i < overlapping.size(); ++i) {
        const Bounds& other = candidates.bounds[i];
        const float distanceSquared = SquaredDistance(other.center, own.center);
        const float inner = own.innerRadius + other.innerRadius;
        const float outer = own.outerRadius + other.outerRadius;

        // Touching inner balls prove an overlap and separate outer balls rule it out, so only the
        // range between needs the exact test. Two boxes of half extents {1, 1, 1} have inner
        // radius 1 and outer radius about 1.73, so that range runs from beyond 2 to about 3.46.
        bool overlaps = distanceSquared <= inner * inner;
        const bool mayOverlap = distanceSquared <= outer * outer;
        if (overlaps != mayOverlap) [[unlikely]]
            overlaps = shape.Overlaps(candidates.shapes[i]);
        // The serial is written either way, but only a hit advances the count, so the next
        // candidate overwrites a miss. The count never passes `i`, which keeps the write within
        // the buffer.
        overlapping[count] = other.serial;
        count += overlaps;
    }
    return {overlapping.data(), count};
}

}  // namespace engine
