#include "engine/render/model/ModelPiece.h"

#include "engine/base/Lists.h"
#include "engine/render/model/Solid.h"

namespace engine {
namespace {

/// Keeps the outline of a spike from running far beyond its tip.
constexpr float LongestSwell = 1.8f;
/// How far a point may stand proud of a face in a piece that still counts as convex, as a part of its radius.
constexpr float ConvexTolerance = 0.02f;
/// The test is quadratic, and a larger piece is most likely ground.
constexpr size_t MostConvexPoints = 1000;

/// Unlike `Normalized`, this keeps the direction of the area of a very small face.
Vec3 Direction(Vec3 vector) {
    const float length = Length(vector);
    return length > 0 ? vector / length : Vec3(0);
}

/// The faces around each point of a solid, and the normals that follow from them.
class Corners {
public:
    explicit Corners(const Solid& solid) : facesAt(solid.points.size()) {
        for (const Solid::Face& face : solid.faces) {
            for (const int point : face) facesAt[point].push_back(CountOf(areas));
            areas.push_back(solid.AreaNormal(face));
            normals.push_back(Direction(areas.back()));
        }
    }

    /// Large faces count for more, which keeps them flat and rounds the bevels between them.
    Vec3 Normal(int point, int face, float creaseCosine) const {
        Vec3 sum(0);
        for (const int other : facesAt[point])
            if (other == face || glm::dot(normals[other], normals[face]) > creaseCosine) sum += areas[other];
        return Direction(sum);
    }

    Vec3 Swell(int point) const {
        Vec3 sum(0);
        for (const int face : facesAt[point]) sum += normals[face];
        const Vec3 direction = Direction(sum);
        float leastGain = 1;
        for (const int face : facesAt[point]) leastGain = std::min(leastGain, glm::dot(direction, normals[face]));
        return direction / std::max(leastGain, 1 / LongestSwell);
    }

private:
    std::vector<std::vector<int>> facesAt;
    std::vector<Vec3> areas;
    std::vector<Vec3> normals;
};

/// `atPoint` lists the vertices made for the same point so far.
uint32_t ShareVertex(ModelPiece& piece, std::vector<uint32_t>& atPoint, const ModelPiece::Vertex& vertex) {
    for (const uint32_t index : atPoint)
        if (piece.vertices[index].normal == vertex.normal && piece.vertices[index].color == vertex.color) return index;
    piece.vertices.push_back(vertex);
    return atPoint.emplace_back(piece.vertices.size() - 1);
}

void AddFan(ModelPiece& piece, const Solid::Face& face, std::span<const uint32_t> vertices) {
    for (size_t i = 2; i < face.size(); ++i) {
        ModelPiece::Triangle& triangle = piece.triangles.emplace_back();
        triangle.vertices = {vertices[0], vertices[i - 1], vertices[i]};
        triangle.points = {uint32_t(face[0]), uint32_t(face[i - 1]), uint32_t(face[i])};
        const Vec3 first = piece.points[face[0]].position;
        const Vec3 normal =
            Direction(glm::cross(piece.points[face[i - 1]].position - first, piece.points[face[i]].position - first));
        triangle.plane = Vec4(normal, -glm::dot(normal, first));
    }
}

bool IsConvex(const ModelPiece& piece) {
    if (piece.points.size() > MostConvexPoints) return false;
    return std::ranges::all_of(piece.triangles, [&](const ModelPiece::Triangle& triangle) {
        return std::ranges::all_of(piece.points, [&](const ModelPiece::Point& point) {
            return glm::dot(triangle.plane, Vec4(point.position, 1)) <= piece.radius * ConvexTolerance;
        });
    });
}

}  // namespace

ModelPiece ModelPiece::From(const Solid& solid, float creaseDegrees, std::span<const Color> pointColors,
                            std::span<const float> faceBrightness) {
    const Corners corners(solid);
    const float creaseCosine = std::cos(creaseDegrees * DegreesToRadians);

    ModelPiece piece;
    for (int point = 0; point < CountOf(solid.points); ++point)
        piece.points.push_back({solid.points[point], corners.Swell(point)});

    std::vector<std::vector<uint32_t>> verticesAt(solid.points.size());
    std::vector<uint32_t> faceVertices;
    for (int face = 0; face < CountOf(solid.faces); ++face) {
        faceVertices.clear();
        for (const int point : solid.faces[face]) {
            const Color color = (pointColors[point] * faceBrightness[face]).WithAlpha(pointColors[point].a);
            const Vertex vertex{solid.points[point], corners.Normal(point, face, creaseCosine), color};
            faceVertices.push_back(ShareVertex(piece, verticesAt[point], vertex));
        }
        AddFan(piece, solid.faces[face], faceVertices);
    }

    const auto [low, high] = solid.Bounds();
    piece.centre = (low + high) / 2.0f;
    piece.radius = Distance(low, high) / 2;
    piece.isConvex = IsConvex(piece);
    piece.isTranslucent = std::ranges::any_of(pointColors, [](Color color) { return color.a < 1; });
    return piece;
}

}  // namespace engine
