#pragma once

#include "engine/platform/Device.h"

namespace brimhold {

/// Facts about the device.
class DeviceParametrs {
public:
    /// In percent; a device without a battery is always full.
    static float GetBatteryLevel() { return engine::Device::ReadBattery().value_or(engine::Battery{}).level * 100; }
};

}  // namespace brimhold
