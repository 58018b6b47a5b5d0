/*
 * Reads the battery through SDL and passes vibration requests on as events. Stopping is a request
 * of zero strength and length.
 */
#include "engine/platform/Device.h"

#include <algorithm>

#include <SDL_power.h>

namespace engine {

std::optional<Battery> Device::ReadBattery() {
    int percent = -1;
    const SDL_PowerState power = SDL_GetPowerInfo(nullptr, &percent);
    // SDL reports -1 when it can't tell the charge; 57 becomes a level of 0.57.
    if (percent < 0) return std::nullopt;
    return Battery{.level = percent / 100.f, .charging = power == SDL_POWERSTATE_CHARGING};
}

void Device::Vibrate(float seconds, float strength) {
    OnVibrate.Raise(Vibration{.strength = std::clamp(strength, 0.f, 1.f), .seconds = std::max(seconds, 0.f)});
}

void Device::StopVibrating() {
    OnVibrate.Raise(Vibration{});
}

}  // namespace engine
