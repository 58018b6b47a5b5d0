#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// How far a bone has left its rest pose.
struct BonePose {
    Vec3 offset{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    BonePose Towards(const BonePose& other, float share) const;
};

struct Bone {
    std::string name;
    /// Always an earlier bone.
    std::optional<int> parent;
    /// The joint in its parent's space. At rest no bone is turned or scaled.
    Vec3 position{0};
};

/// The named bones of a rig, parents first.
struct Skeleton {
    std::vector<Bone> bones;

    std::optional<int> Find(std::string_view name) const;
    /// Fills `matrices` with each bone's space as seen from the model's.
    void Resolve(std::span<const BonePose> pose, std::vector<Mat4>& matrices) const;
    std::vector<Mat4> RestPose() const;
};

}  // namespace engine
