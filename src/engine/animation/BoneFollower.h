#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator;

/// Makes its object ride a bone of the nearest animator above it, as a held arrow does the hand. The object keeps its
/// own scale.
class BoneFollower : public Component {
public:
    std::string bone;
    /// Where the object sits in the bone's space.
    Vec3 offset;
    Quat angles;

private:
    void OnEnable() override;
    void OnLateUpdate() override { Follow(); }
    void Follow();

    Ref<Animator> animator;

    ENGINE_COMPONENT(BoneFollower, Component, (bone, offset, angles))
};

}  // namespace engine
