#pragma once

#include "core/DelayCallManager.h"

namespace brimhold {

/// Hands its object back to the pool some game time after it is shown.
class AutoDestroy : public Component {
public:
    float destroyTime = 1;

    void Cancel();

private:
    void OnEnable() override;
    void OnDisable() override { Cancel(); }

    DelayCallManager::DelayCallData delayedDestroy;

    ENGINE_COMPONENT(AutoDestroy, Component, (destroyTime))
};

}  // namespace brimhold
