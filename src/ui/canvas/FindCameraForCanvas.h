#pragma once

#include "core/Prelude.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace brimhold {

/// Gives the world canvas beside it the main camera, and the next one when that is gone.
class FindCameraForCanvas : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Canvas> canvas;

    ENGINE_COMPONENT(FindCameraForCanvas, Component, ())
};

}  // namespace brimhold
