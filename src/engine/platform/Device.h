#pragma once

#include <optional>

#include "engine/base/Event.h"

namespace engine {

struct Battery {
    /// From 0 to 1.
    float level = 1;
    bool charging = false;
};

struct Vibration {
    /// From 0, which stops the motor, to 1.
    float strength = 0;
    float seconds = 0;
};

/// The battery and the vibration motor of the device that the game runs on.
class Device {
public:
    /// The window answers this with the motor, where there is one.
    static inline StaticEvent<Vibration> OnVibrate;

    /// None on a device without a battery.
    static std::optional<Battery> ReadBattery();

    /// Replaces the vibration in progress.
    static void Vibrate(float seconds, float strength = 1);
    static void StopVibrating();
};

}  // namespace engine
