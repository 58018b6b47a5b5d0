#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/model/ModelPiece.h"

namespace engine {

/// A figure, a building or a stretch of scenery, built from the shapes that its file lists; docs/art.md describes the
/// format. Pieces stand in the model's own space, in the rest pose.
struct Model {
    /// The pieces that move with one bone, or with the object itself when the name is empty.
    struct Limb {
        std::string bone;
        std::vector<ModelPiece> pieces;
    };

    std::vector<Limb> limbs;
    int triangleCount = 0;
    /// How far it reaches from its origin at rest.
    float radius = 0;

    /// The model of assets/Models/`name`.yaml, built on first use and kept for the run. Throws when it is faulty.
    static const Model& Named(std::string_view name);

    void Add(std::string_view bone, ModelPiece piece);
};

}  // namespace engine
