#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Reflection.h"
#include "engine/content/ContentNode.h"
#include "engine/render/Spread.h"

namespace engine {

class RandomGenerator;
struct Solid;

/// The shape of a part: one of the first block of fields, adjusted by the second.
struct PartShape {
    std::optional<Vec3> box, wedge, roof;
    std::optional<float> sphere, dome, disc;
    std::optional<Vec2> cylinder, cone, capsule, torus, plane;
    std::optional<std::vector<Vec2>> extrude, lathe;
    std::optional<std::vector<Vec4>> tube;

    int sides = 8;
    float bevel = 0;
    float depth = 0.1f;
    float arc = 360;
    float hole = 0;
    Vec2 cells{1, 1};
    Vec2 taper{1, 1};
    Vec2 lean;
    float rough = 0;

    /// None for a part that only holds others. Fails at `source` when the fields make no shape.
    std::optional<Solid> MakeSolid(const ContentNode& source) const;
    /// Applies `taper`, `lean` and `rough`.
    void Deform(Solid& solid, RandomGenerator& random) const;

    ENGINE_RECORD(PartShape, (box, wedge, roof, sphere, dome, disc, cylinder, cone, capsule, torus, plane, extrude,
                              lathe, tube, sides, bevel, depth, arc, hole, cells, taper, lean, rough))
};

/// Copies of a part strewn over an area.
struct PartScatter {
    int count = 1;
    Vec2 area;
    Spread scale{1};
    float spacing = 0;
    float turn = 360;
    ENGINE_RECORD(PartScatter, (count, area, scale, spacing, turn))
};

/// One entry of a model file as it is written; docs/art.md explains each field.
struct ModelPart : PartShape {
    enum class Mirror { none, x, z, xz };
    ENGINE_NESTED_ENUM(Mirror, none, x, z, xz)
    enum class Along { x, y, z, out };
    ENGINE_NESTED_ENUM(Along, x, y, z, out)

    struct Row {
        int count = 1;
        Vec3 step;
        ENGINE_RECORD(Row, (count, step))
    };

    ContentNode model, parts, palette;

    ContentNode at, on;
    Quat turn{1, 0, 0, 0};
    Vec3 scale{1};

    Mirror mirror = Mirror::none;
    int around = 1;
    Row repeat;
    std::optional<PartScatter> scatter;
    int seed = 0;

    // Parts inside this one inherit these.
    ContentNode color;
    std::optional<std::string> bone;
    std::optional<float> glow;
    std::optional<bool> flat, shadow, outline;

    Along along = Along::y;
    float vary = 0;
    float mottle = 0;
    float speckle = 0;

    /// Where each copy stands in the parent's space, before mirroring.
    std::vector<Mat4> Placements(RandomGenerator& random) const;

    ENGINE_DERIVED_RECORD(ModelPart, PartShape,
                          (model, parts, palette, at, on, turn, scale, mirror, around, repeat, scatter, seed, color,
                           bone, glow, flat, shadow, outline, along, vary, mottle, speckle))
};

}  // namespace engine
