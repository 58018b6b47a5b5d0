#pragma once

#include "core/TriggerObserver.h"

namespace brimhold {

/// A zone that measures the frame rate for a while after something enters it, and reports the mean under its name.
class CheckDeviceFpsTrigger : public Component {
public:
    Ref<TriggerObserver> triggerObserver;
    float time = 20;

private:
    void OnCreate() override;
    void Measure();
    void Report();

    bool isAlreadyTrigger = false;

    ENGINE_COMPONENT(CheckDeviceFpsTrigger, Component, (triggerObserver, time))
};

}  // namespace brimhold
