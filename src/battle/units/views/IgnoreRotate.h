#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Keeps the heading that it was created with, however its parent turns.
class IgnoreRotate : public Component {
    void OnCreate() override;
    void OnLateUpdate() override;

    Quat defaultRotation;

    ENGINE_COMPONENT(IgnoreRotate, Component, ())
};

}  // namespace brimhold
