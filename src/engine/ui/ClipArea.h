#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Margins.h"

namespace engine {

/// Confines the drawing and the touches of everything below its object to its upright rectangle, less `margin`.
class ClipArea : public Component {
public:
    Margins margin;

    /// What the enabled clip area on this very object lets through, in world space.
    static std::optional<Rect> On(const SceneObject& object);

    ENGINE_COMPONENT(ClipArea, Component, (margin))
};

}  // namespace engine
