/*
 * Enters flat visuals in the draw list with their faded colour and depth, and works out the plane
 * that they are painted in. An entry whose alpha has fallen to 0 is left out.
 */
#include "engine/render/FlatVisual.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/WorldGroup.h"
#include "engine/render/frame/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

float GroupAlpha(Ref<Transform> transform) {
    float alpha = 1;
    for (; transform; transform = transform->Parent())
        if (const Ref<WorldGroup> group = transform->object->Get<WorldGroup>(); group && group->IsEnabled())
            alpha *= group->alpha;
    return alpha;
}

}  // namespace

void FlatVisual::Submit(DrawList& list) {
    const float alpha = color.a * GroupAlpha(transform);
    if (alpha > 0) list.flats.push_back({this, color.WithAlpha(alpha), list.view.Depth(transform->Position())});
}

Quat FlatVisual::PlaneRotation(Quat own, const View& view) const {
    if (facing == Facing::Camera) return view.rotation;
    return facing == Facing::Ground ? own * AngleAxis(90, Axis::Right) : own;
}

Mat4 FlatVisual::Plane(const View& view) const {
    Vec3 scale = transform->WorldScale();
    // The ground turn lays the plane's y along the object's z, so their scales trade places too.
    if (facing == Facing::Ground) std::swap(scale.y, scale.z);
    const Mat4 rotation = glm::mat4_cast(PlaneRotation(transform->Rotation(), view));
    return glm::scale(glm::translate(Mat4(1), transform->Position()) * rotation, scale);
}

}  // namespace engine
