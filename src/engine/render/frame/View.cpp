/*
 * Gathers the camera, the light and the shadow range into one `View`, then answers from that
 * snapshot which spheres and shadows can show and how finely a point is seen. `Through` fills the
 * fields in order, because the focus needs the eye.
 */
#include "engine/render/frame/View.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQuality.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// The height of the lowest sun, which keeps shadows from running to the horizon.
constexpr float LowestSun = 0.2f;
constexpr float MostPixelsPerUnit = 256;

// A point is right of the left edge when its clip x exceeds -w, which is row 3 plus row 0 dotted
// with the point; the other edges follow alike. glm stores columns, hence the transpose.
std::array<Vec4, 4> EdgePlanes(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    std::array planes{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    for (Vec4& plane : planes) plane /= Length(plane);
    return planes;
}

// From a height of 10, a heading of (0, -0.5, 1) meets the ground 20 units ahead. A level or
// rising heading never meets it, so the point below the eye serves.
Vec3 GroundAhead(Vec3 eye, Vec3 heading) {
    return Flat(heading.y < 0 ? eye - heading * (eye.y / heading.y) : eye);
}

}  // namespace

View View::Through(const Camera& camera) {
    View view;
    view.viewProjection = camera.ViewProjection();
    view.eye = camera.transform->Position();
    view.rotation = camera.transform->Rotation();
    view.edges = EdgePlanes(view.viewProjection);
    view.canvasUnit = Distance(camera.ViewportToWorld({0, 0, 1}), camera.ViewportToWorld({1, 0, 1})) / Screen::Size().x;

    view.daylight = Lighting::Current();
    Vec3& sun = view.daylight.direction;
    sun = Normalized(sun);
    // `ShadowOf` divides by this height, so it must stay above zero. At 0.2 a shadow falls at most
    // five times as far away as its caster is high.
    sun.y = std::max(sun.y, LowestSun);
    view.focus = GroundAhead(view.eye, camera.ViewportToWorld({0.5f, 0.5f, 1}) - view.eye);
    view.shadowDistance = camera.drawsShadows ? RenderQuality::Current().shadowDistance : 0;
    return view;
}

bool View::Sees(Vec3 centre, float radius) const {
    return std::ranges::all_of(edges, [&](Vec4 edge) { return glm::dot(edge, Vec4(centre, 1)) > -radius; });
}

bool View::SeesShadowOf(Vec3 centre, float radius) const {
    // A low sun stretches a sphere's shadow, so the radius grows with it: at a sun height of 0.2,
    // a radius of 1 is tested as 5.
    return shadowDistance > 0 && centre.y + radius > daylight.shadowHeight &&
           Distance(Flat(centre), focus) < shadowDistance + radius &&
           Sees(ShadowOf(centre), radius / daylight.direction.y);
}

float View::PixelsPerUnit(Vec3 point) const {
    // Clamping the depth to 1 keeps points beside or behind the eye from dividing by zero or less.
    // A result of 100 pixels becomes 128, and anything over 256 is cut to 256.
    const float pixels = Screen::PixelsPerUnit() / (canvasUnit * std::max(Depth(point), 1.0f));
    return std::min(std::exp2(std::ceil(std::log2(pixels))), MostPixelsPerUnit);
}

}  // namespace engine
