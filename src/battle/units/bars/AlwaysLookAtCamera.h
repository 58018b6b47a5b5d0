#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Keeps a panel in the world parallel to the screen.
class AlwaysLookAtCamera : public Component {
    void OnLateUpdate() override;

    ENGINE_COMPONENT(AlwaysLookAtCamera, Component, ())
};

}  // namespace brimhold
