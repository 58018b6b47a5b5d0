#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Lets a prompt breathe while it is switched on.
class TapToContinueScaleAnim : public Component {
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT(TapToContinueScaleAnim, Component, ())
};

}  // namespace brimhold
