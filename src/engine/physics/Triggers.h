#pragma once

#include <span>
#include <vector>

#include "engine/physics/ColliderSet.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

/// Finds what entered, stayed in and left each trigger that has a listener.
///
/// A search sphere sees most of the field, so a tree would prune next to nothing and keeping its pairs would cost more
/// than testing them. The broad phase is the layer table and a packed list of bounding balls, which settles nearly
/// every pair without a branch.
class Triggers {
public:
    void Detect(ColliderSet& colliders, const PhysicsSettings& settings, std::vector<Contact>& contacts);

private:
    struct Bounds {
        Vec3 center;
        float innerRadius;
        float outerRadius;
        Serial serial;
    };

    /// The colliders that the triggers of one layer can meet in this step.
    struct Candidates {
        LayerMask layers;
        bool current = false;
        std::vector<Bounds> bounds;
        std::vector<Shape> shapes;
    };

    const Candidates& CandidatesOn(LayerMask layers, ColliderSet& colliders);
    std::span<const Serial> Overlapping(const Shape& shape, const Candidates& candidates);

    // Both keep their memory from step to step.
    std::vector<Candidates> candidateLists;
    std::vector<Serial> overlapping;
};

}  // namespace engine
