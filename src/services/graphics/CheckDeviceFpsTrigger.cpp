/*
 * Starts a measurement on entry, reports it after `time`, and is then ready for the next entry.
 */
#include "services/graphics/CheckDeviceFpsTrigger.h"

#include "services/analytics/Analytics.h"
#include "services/graphics/FPSDisplay.h"

namespace brimhold {

ENGINE_REGISTER(CheckDeviceFpsTrigger)

void CheckDeviceFpsTrigger::OnCreate() {
    triggerObserver->TriggerEnter.Add(this, &CheckDeviceFpsTrigger::Measure);
}

void CheckDeviceFpsTrigger::Measure() {
    // Without this, a second entry would clear the samples and queue another report.
    if (std::exchange(isAlreadyTrigger, true)) return;
    CallAfter(time, [this] { Report(); });
    FPSDisplay::StartWriteFPS();
}

void CheckDeviceFpsTrigger::Report() {
    Analytics::CheckDeviceFps(object->name);
    isAlreadyTrigger = false;
}

}  // namespace brimhold
