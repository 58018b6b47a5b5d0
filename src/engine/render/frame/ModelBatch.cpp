#include "engine/render/frame/ModelBatch.h"

namespace engine {
namespace {

/// The light wraps a little round the far side, which keeps small figures from turning half black.
constexpr float LightWrap = 0.3f;
constexpr float LightGain = 0.85f;
/// A corner of a shadow that adds less than this part of the square of its piece's radius is not worth a triangle.
constexpr float LeastCornerArea = 0.03f;
/// An outline deeper in the ground than this many of its widths belongs to something that is really buried.
constexpr float DeepestLift = 3;
constexpr float LeastVolume = 1e-9f;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// The convex hull of `points`, which it sorts, without the corners that turn by less than `slack`.
void FindRim(std::vector<Vec2>& points, float slack, std::vector<Vec2>& rim) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turn = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    rim.clear();
    for (int half = 0; half < 2; ++half) {
        const size_t start = rim.size();
        for (const Vec2& point : points) {
            while (rim.size() >= start + 2 && turn(rim[rim.size() - 2], rim.back(), point) <= 0) rim.pop_back();
            rim.push_back(point);
        }
        rim.pop_back();
        std::ranges::reverse(points);
    }
    for (size_t i = rim.size(); i-- > 0 && rim.size() > 4;) {
        if (turn(rim[(i + rim.size() - 1) % rim.size()], rim[i], rim[(i + 1) % rim.size()]) < slack)
            rim.erase(rim.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

/// Adds to `corners` those of the shadow of as much of a triangle as stands above the ground.
void DropShadow(const ModelPiece::Triangle& triangle, std::span<const Vec3> points, const View& view,
                std::vector<Vec2>& corners) {
    const float ground = view.daylight.shadowHeight;
    for (int corner = 0; corner < 3; ++corner) {
        const Vec3& from = points[triangle.points[corner]];
        const Vec3& to = points[triangle.points[(corner + 1) % 3]];
        if (from.y > ground) corners.push_back(OnGround(view.ShadowOf(from)));
        if ((from.y > ground) != (to.y > ground))
            corners.push_back(OnGround(Lerp(from, to, (from.y - ground) / (from.y - to.y))));
    }
}

}  // namespace

/// A limb in the world. The eye and the sun are brought into its space, which spares turning its normals.
struct ModelBatch::Placed {
    const View& view;
    const ModelLook& look;
    glm::mat4x3 matrix;
    float scale;
    Vec4 eye;
    Vec3 sun;

    Vec3 ToWorld(Vec3 point) const { return matrix * Vec4(point, 1); }
    bool FacesEye(const ModelPiece::Triangle& triangle) const { return glm::dot(triangle.plane, eye) > 0; }
};

void ModelBatch::Build(std::span<const LimbDraw> limbs, const View& view) {
    opaque.Clear();
    translucent.Clear();
    shadows.Clear();
    for (const LimbDraw& limb : limbs) AddLimb(limb, view);
}

void ModelBatch::AddLimb(const LimbDraw& draw, const View& view) {
    const glm::mat3 axes(draw.matrix);
    if (std::abs(glm::determinant(axes)) < LeastVolume) return;
    const glm::mat3 toLocal = glm::inverse(axes);
    const Placed limb{.view = view,
                      .look = draw.look,
                      .matrix = glm::mat4x3(draw.matrix),
                      .scale = std::max({Length(axes[0]), Length(axes[1]), Length(axes[2])}),
                      .eye = Vec4(toLocal * (view.eye - Vec3(draw.matrix[3])), 1),
                      .sun = glm::normalize(toLocal * view.daylight.direction)};
    const bool isSolid = draw.look.tint.a >= 1;

    for (const ModelPiece& piece : draw.limb->pieces) {
        const Vec3 centre = limb.ToWorld(piece.centre);
        const float radius = piece.radius * limb.scale;
        if (view.Sees(centre, radius)) {
            AddSurface(piece, limb);
            if (isSolid && piece.isOutlined && draw.look.outlineWidth > 0)
                AddOutline(piece, limb, draw.look.outlineWidth * view.canvasUnit * view.Depth(centre));
        }
        if (isSolid && piece.castsShadow && draw.look.castsShadow && view.SeesShadowOf(centre, radius))
            AddShadow(piece, limb);
    }
}

void ModelBatch::AddSurface(const ModelPiece& piece, const Placed& limb) {
    const auto& [material, tint] = std::tie(limb.look.material, limb.look.tint);
    const Daylight& daylight = limb.view.daylight;
    const float glow = std::max(piece.glow, material.glow);
    const Vec3 shade = Lerp(Rgb(daylight.shade) * daylight.brightness, Vec3(1), glow) * Rgb(tint);
    const Vec3 light = Lerp(Rgb(daylight.light) * daylight.brightness, Vec3(1), glow) * Rgb(tint);
    const Vec3 coat = Rgb(material.color) * material.cover;

    TriangleList& list = piece.isTranslucent || tint.a < 1 ? translucent : opaque;
    const uint32_t first = list.NextVertex();
    for (const ModelPiece::Vertex& vertex : piece.vertices) {
        const Vec3 lighting = Lerp(shade, light, glm::dot(vertex.normal, limb.sun) * LightGain + LightWrap);
        const Vec3 lit = (Rgb(vertex.color) * (1 - material.cover) + coat) * lighting;
        list.vertices.push_back(
            {limb.ToWorld(vertex.position), TriangleList::Pack({lit.r, lit.g, lit.b, vertex.color.a * tint.a})});
    }
    for (const ModelPiece::Triangle& triangle : piece.triangles) {
        const auto [a, b, c] = triangle.vertices;
        if (limb.FacesEye(triangle)) list.AddTriangle(first, a, b, c);
    }
}

// The far side of a slightly swollen copy shows only around the edge of the piece.
void ModelBatch::AddOutline(const ModelPiece& piece, const Placed& limb, float width) {
    const TriangleList::Rgba color = TriangleList::Pack(limb.look.outlineColor.WithAlpha(1));
    const float swelling = width / limb.scale;
    const uint32_t first = opaque.NextVertex();
    const float ground = limb.view.daylight.shadowHeight;
    const Vec3 eye = limb.view.eye;
    const bool standsClear = limb.ToWorld(piece.centre).y > ground && eye.y > ground;
    for (const ModelPiece::Point& point : piece.points) {
        Vec3 position = limb.ToWorld(point.position + point.swell * swelling);
        // What swelled into the ground slides out towards the eye, which keeps its place on the screen.
        if (standsClear && position.y < ground && position.y > -width * DeepestLift)
            position = Lerp(position, eye, (ground - position.y) / (eye.y - position.y));
        opaque.vertices.push_back({position, color});
    }
    for (const ModelPiece::Triangle& triangle : piece.triangles) {
        const auto [a, b, c] = triangle.points;
        if (!limb.FacesEye(triangle)) opaque.AddTriangle(first, a, b, c);
    }
}

void ModelBatch::AddShadow(const ModelPiece& piece, const Placed& limb) {
    worldPoints.clear();
    for (const ModelPiece::Point& point : piece.points) worldPoints.push_back(limb.ToWorld(point.position));
    if (piece.isConvex) return AddConvexShadow(piece, limb);

    for (const ModelPiece::Triangle& triangle : piece.triangles) {
        if (glm::dot(Vec3(triangle.plane), limb.sun) <= 0) continue;
        rim.clear();
        DropShadow(triangle, worldPoints, limb.view, rim);
        FillRim(limb.view.daylight);
    }
}

// The shadow of a convex piece is one polygon, which takes a quarter of the triangles of its sunny side.
void ModelBatch::AddConvexShadow(const ModelPiece& piece, const Placed& limb) {
    const View& view = limb.view;
    fallenPoints.clear();
    if (std::ranges::min(worldPoints, {}, [](const Vec3& point) { return point.y; }).y > view.daylight.shadowHeight) {
        for (const Vec3& point : worldPoints) fallenPoints.push_back(OnGround(view.ShadowOf(point)));
    } else {
        for (const ModelPiece::Triangle& triangle : piece.triangles)
            DropShadow(triangle, worldPoints, view, fallenPoints);
    }
    if (fallenPoints.empty()) return;
    const float radius = piece.radius * limb.scale;
    FindRim(fallenPoints, std::min(radius * radius, 1.0f) * LeastCornerArea, rim);
    FillRim(view.daylight);
}

void ModelBatch::FillRim(const Daylight& daylight) {
    const TriangleList::Rgba color = TriangleList::Pack(daylight.shadow);
    const uint32_t first = shadows.NextVertex();
    for (const Vec2& corner : rim) shadows.vertices.push_back({{corner.x, daylight.shadowHeight, corner.y}, color});
    for (uint32_t corner = 2; corner < rim.size(); ++corner) shadows.AddTriangle(first, 0, corner - 1, corner);
}

}  // namespace engine
