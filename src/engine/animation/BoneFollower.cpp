/*
 * Looks up the animator when enabled, then places the object on the bone at once and again in each
 * late update.
 */
#include "engine/animation/BoneFollower.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/base/Faults.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_REGISTER(BoneFollower)

void BoneFollower::OnEnable() {
    animator = object->GetInParents<Animator>();
    Follow();
}

void BoneFollower::Follow() {
    const Rig* rig = animator ? animator->CurrentRig() : nullptr;
    const std::optional<int> index = rig ? rig->skeleton.Find(bone) : std::nullopt;
    if (!index) {
        Faults::Report("A BoneFollower has no bone '" + bone + "' above it");
        // Switched off after the report, or the same fault would come back every frame.
        SetEnabled(false);
        return;
    }
    const Mat4& space = animator->Pose()[*index];
    transform->SetPosition(animator->transform->ToWorld(space * Vec4(offset, 1)));
    // The bone's turn is rebuilt from the third and second columns of its matrix, its forward and
    // up axes. The animator's rotation goes before it and the object's own angles after it.
    transform->SetRotation(animator->transform->Rotation() * LookRotation(space[2], space[1]) * angles);
}

}  // namespace engine
