/*
 * Loads the physics settings from content and looks up which layers meet.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/content/Content.h"
#include "engine/content/ContentFiles.h"

namespace engine {

PhysicsSettings PhysicsSettings::Load() {
    return ContentFiles::Load("Data/Physics.yaml").As<PhysicsSettings>();
}

LayerMask PhysicsSettings::Partners(Layer layer) const {
    LayerMask partners;
    for (const auto& [first, second] : pairs) {
        // Both ends are compared, so a pair counts in either order, and a pair of one layer with
        // itself makes that layer its own partner.
        if (first == layer) partners.Add(second);
        if (second == layer) partners.Add(first);
    }
    return partners;
}

}  // namespace engine
