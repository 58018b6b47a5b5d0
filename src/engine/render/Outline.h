#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// While enabled, draws a line around the visible parts of the models on and below its object.
/// Where several apply, a model takes the nearest, and on one object the one added last.
class Outline : public Component {
public:
    Color color{0.1f, 0.11f, 0.2f, 1};
    /// In canvas units.
    float width = 2.5f;

private:
    ENGINE_COMPONENT(Outline, Component, (color, width))
};

}  // namespace engine
