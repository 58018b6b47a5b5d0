/*
 * Blends bone poses and turns a whole pose into one matrix per bone, in a single pass that counts
 * on parents standing before their children.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/IndexByName.h"

namespace engine {

BonePose BonePose::Towards(const BonePose& other, float share) const {
    // A quaternion and its negative are the same turn, so on a negative dot product the other one
    // is flipped and the blend takes the shorter way round.
    const float side = glm::dot(rotation, other.rotation) < 0 ? -1.f : 1.f;
    return {glm::mix(offset, other.offset, share),
            glm::normalize(rotation * (1 - share) + other.rotation * (share * side)),
            glm::mix(scale, other.scale, share)};
}

std::optional<int> Skeleton::Find(std::string_view name) const {
    return IndexByName(bones, name);
}

void Skeleton::Resolve(std::span<const BonePose> pose, std::vector<Mat4>& matrices) const {
    matrices.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        Mat4 local = glm::mat4_cast(pose[i].rotation);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= pose[i].scale[axis];
        local[3] = Vec4(bones[i].position + pose[i].offset, 1);
        // The parent's matrix is already finished here because its index is lower.
        matrices[i] = bones[i].parent ? matrices[*bones[i].parent] * local : local;
    }
}

std::vector<Mat4> Skeleton::RestPose() const {
    std::vector<Mat4> matrices;
    Resolve(std::vector<BonePose>(bones.size()), matrices);
    return matrices;
}

}  // namespace engine
