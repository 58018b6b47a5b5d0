#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Anchors its rectangle, whose parent fills the screen, clear of notches and rounded corners. It does so once.
class CanvasSafeArea : public Component {
    void OnCreate() override;

    ENGINE_COMPONENT(CanvasSafeArea, Component, ())
};

}  // namespace brimhold
