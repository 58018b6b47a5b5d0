#include "engine/render/ModelRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/render/Outline.h"
#include "engine/render/frame/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER(ModelRenderer)

namespace {

/// A model of this many triangles without a pose is taken to stand still.
constexpr int SceneryTriangles = 2500;
/// How much further than at rest a pose may reach.
constexpr float PoseReach = 1.5f;

const Outline* NearestOutline(Ref<Transform> transform) {
    const Outline* found = nullptr;
    for (; transform && !found; transform = transform->Parent()) {
        for (const auto& component : transform->object->Components())
            if (const Outline* outline = component->As<Outline>(); outline && outline->IsLive()) found = outline;
    }
    return found;
}

/// Takes a limb from where it is modelled to where its bone is now. A bone that the rig lacks stays put.
Mat4 LimbPose(const Model::Limb& limb, const Skeleton& skeleton, std::span<const Mat4> pose) {
    const std::optional<int> bone = skeleton.Find(limb.bone);
    if (!bone) return Mat4(1);
    Vec3 joint(0);
    for (std::optional<int> link = bone; link; link = skeleton.bones[*link].parent)
        joint += skeleton.bones[*link].position;
    return glm::translate(pose[*bone], -joint);
}

}  // namespace

void ModelRenderer::Submit(DrawList& list) {
    if (!model || tint.a <= 0) return;
    const Model& built = model.Get();
    const Vec3 scale = glm::abs(transform->WorldScale());
    const float reach = built.radius * PoseReach * std::max({scale.x, scale.y, scale.z});
    if (!list.view.Sees(transform->Position(), reach) && !list.view.SeesShadowOf(transform->Position(), reach)) return;

    ModelLook look{.material = material, .tint = tint, .castsShadow = castsShadow};
    if (const Outline* outline = NearestOutline(transform)) {
        look.outlineColor = outline->color;
        look.outlineWidth = outline->width;
    }

    const Mat4 matrix = transform->WorldMatrix();
    const Ref<Animator> animator = object->Get<Animator>();
    if (const Rig* rig = animator ? animator->CurrentRig() : nullptr) {
        const std::span<const Mat4> pose = animator->Pose();
        for (const Model::Limb& limb : built.limbs)
            list.limbs.push_back({&limb, matrix * LimbPose(limb, rig->skeleton, pose), look});
        return;
    }
    std::vector<LimbDraw>& draws = built.triangleCount >= SceneryTriangles ? list.scenery : list.limbs;
    for (const Model::Limb& limb : built.limbs) draws.push_back({&limb, matrix, look});
}

}  // namespace engine
