#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/frame/TriangleList.h"
#include "engine/render/frame/View.h"
#include "engine/render/model/Model.h"

namespace engine {

class FlatVisual;

/// How one copy of a model is shown.
struct ModelLook {
    Material material;
    Color tint;
    bool castsShadow = true;
    Color outlineColor;
    /// In canvas units; 0 is no outline.
    float outlineWidth = 0;

    bool operator==(const ModelLook&) const = default;
};

struct LimbDraw {
    const Model::Limb* limb;
    Mat4 matrix;
    ModelLook look;

    bool operator==(const LimbDraw&) const = default;
};

struct FlatDraw {
    FlatVisual* visual;
    Color tint;
    float depth;
};

/// What the visuals ask to have drawn in one frame.
struct DrawList {
    View view;
    std::vector<LimbDraw> limbs;
    /// Large models without a pose. Their triangles are kept for as long as this list and the view stay the same.
    std::vector<LimbDraw> scenery;
    TriangleList ribbons;
    std::vector<FlatDraw> flats;

    /// Replaces the contents with what the shown visuals submit.
    void Gather(const View& newView);
};

}  // namespace engine
