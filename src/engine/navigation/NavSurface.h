#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Bakes the navigation mesh, when it is enabled, from the solid box colliders on and below its object. Their tops
/// are ground, and whatever stands higher than a step is walked around.
class NavSurface : public Component {
public:
    /// Only what lies in this world-space box around the object is baked, so the ground may be wider than the lane.
    Vec3 center;
    Vec3 size{100, 20, 100};
    /// How far from edges and obstacles the mesh ends.
    float agentRadius = 0.25f;

private:
    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT(NavSurface, Component, (center, size, agentRadius))
};

}  // namespace engine
