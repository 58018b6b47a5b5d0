#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades the sprites, text and particles on and below its object together. Groups within groups multiply.
class WorldGroup : public Component {
public:
    float alpha = 1;

private:
    ENGINE_COMPONENT(WorldGroup, Component, (alpha))
};

}  // namespace engine
