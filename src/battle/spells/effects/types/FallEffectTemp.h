#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// A unit's knock-down: it falls, lies still and gets up, and meanwhile neither strikes nor flinches. Only a unit that
/// can be pushed can fall.
class FallEffectTemp : public Component {
public:
    /// Seconds on the ground, after the fall.
    float LyingTime = 2;

    /// Does nothing to a unit that is down already.
    void Activate();
    void Deactivate();
    bool IsActiveNow() const { return isActiveNow; }

private:
    void OnDisable() override { Deactivate(); }
    Routine Fall();
    void SetDown(bool down);
    bool IsIdle() const;

    bool isActiveNow = false;
    RoutineHandle fall;

    ENGINE_COMPONENT(FallEffectTemp, Component, (LyingTime))
};

}  // namespace brimhold
