#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Scales its object up on a taller screen; on 9:16 it stays close to its own size.
class AspectRationScaler : public Component {
public:
    void SetScale();

private:
    void OnStart() override { SetScale(); }

    ENGINE_COMPONENT(AspectRationScaler, Component, ())
};

}  // namespace brimhold
