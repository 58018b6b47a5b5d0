#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Gives up shadows and anti-aliasing for the rest of the run when the sampled frame rate is poor.
class AutoQuality : public Component {
public:
    int fpsToLowQuality = 28;

    /// Judges whichever measurement `FPSDisplay` holds.
    void CheckFPS();
    static void SetLowQuality();

private:
    void OnStart() override;

    ENGINE_COMPONENT(AutoQuality, Component, (fpsToLowQuality))
};

}  // namespace brimhold
