#pragma once

#include "core/Prelude.h"

namespace engine {
class Trail;
}

namespace brimhold {

/// Wipes a trail just after it is enabled, so that a pooled object draws no streak from where it last was.
class TrailFix : public Component {
    void OnEnable() override;

    Ref<Trail> trailRenderer;

    ENGINE_COMPONENT(TrailFix, Component, (trailRenderer))
};

}  // namespace brimhold
