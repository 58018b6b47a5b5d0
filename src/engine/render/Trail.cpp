/*
 * Records where the object has been and draws it as a strip. OnLateUpdate ages the points, drops
 * the expired ones and adds the present position; Submit turns what is left into triangles in the
 * ribbons of the draw list.
 */
#include "engine/render/Trail.h"

#include "engine/render/Gradient.h"
#include "engine/render/frame/DrawList.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_REGISTER(Trail)

namespace {

constexpr float ShortestStep = 0.05f;

}  // namespace

void Trail::OnDisable() {
    Visual::OnDisable();
    Clear();
}

void Trail::OnLateUpdate() {
    for (Point& point : points) point.age += Time::Delta();
    std::erase_if(points, [this](const Point& point) { return point.age > lifetime; });
    const Vec3 position = transform->Position();
    // An object at rest adds nothing until its last point has expired, so its trail shrinks away.
    if (points.empty() || Distance(points.back().position, position) >= ShortestStep) points.push_back({position});
}

void Trail::Submit(DrawList& list) {
    if (points.size() < 2) return;
    TriangleList& ribbon = list.ribbons;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 position = points[i].position;
        // The heading runs between both neighbours; an end point stands in for the one it lacks.
        const Vec3 heading = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        // Measured against the oldest point, so that a young trail tapers as fully as an old one.
        const float along = InverseLerp(0, points.front().age, points[i].age);
        const Vec3 side = Normalized(glm::cross(heading, list.view.eye - position)) * (GradientAt(widths, along) / 2);
        const TriangleList::Rgba color = TriangleList::Pack(GradientAt(colors, along), additive);
        ribbon.vertices.push_back({position - side, color});
        ribbon.vertices.push_back({position + side, color});
        // Each later point joins its two vertices to the previous two, so 3 points make 6 vertices
        // and 4 triangles.
        if (i == 0) continue;
        ribbon.AddTriangle(ribbon.NextVertex() - 4, 0, 1, 2);
        ribbon.AddTriangle(ribbon.NextVertex() - 4, 2, 1, 3);
    }
}

}  // namespace engine
