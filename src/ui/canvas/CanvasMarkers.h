#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Marks the canvas that holds the windows. Flying icons are placed under it.
class MainCanvas : public Component {
    ENGINE_COMPONENT(MainCanvas, Component, ())
};

/// Marks the canvas of the battle.
class GameCanvas : public Component {
    ENGINE_COMPONENT(GameCanvas, Component, ())
};

/// Marks a canvas that lies over the main one.
class CanvasOverlay : public Component {
    ENGINE_COMPONENT(CanvasOverlay, Component, ())
};

/// Marks a canvas that is seen through a camera.
class CanvasCamera : public Component {
    ENGINE_COMPONENT(CanvasCamera, Component, ())
};

}  // namespace brimhold
