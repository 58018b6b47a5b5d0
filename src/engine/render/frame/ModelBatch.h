#pragma once

#include <span>
#include <vector>

#include "engine/render/frame/DrawList.h"

namespace engine {

/// Turns any number of limbs into three lists of triangles, posed, lit and without those that face away.
///
/// Our models are a few hundred rigid triangles each and of many kinds, so doing this here costs less than a draw call
/// for each kind would, and leaves a weak or emulated GPU nothing but the filling of what shows.
class ModelBatch {
public:
    TriangleList opaque;
    TriangleList translucent;
    /// Flat on the ground, and overlapping one another.
    TriangleList shadows;

    void Build(std::span<const LimbDraw> limbs, const View& view);

private:
    struct Placed;

    void AddLimb(const LimbDraw& draw, const View& view);
    void AddSurface(const ModelPiece& piece, const Placed& limb);
    void AddOutline(const ModelPiece& piece, const Placed& limb, float width);
    void AddShadow(const ModelPiece& piece, const Placed& limb);
    void AddConvexShadow(const ModelPiece& piece, const Placed& limb);
    void FillRim(const Daylight& daylight);

    // Scratch space for the piece in hand.
    std::vector<Vec3> worldPoints;
    std::vector<Vec2> fallenPoints;
    std::vector<Vec2> rim;
};

}  // namespace engine
