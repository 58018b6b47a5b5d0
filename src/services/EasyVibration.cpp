/*
 * Turns vibration requests into a strength and a length in seconds for the one motor. Every
 * Vibrate overload asks SoundManager for the player's setting; the preset one then looks its
 * values up in a table indexed by the enum.
 */
#include "services/EasyVibration.h"

#include <array>

#include "engine/platform/Device.h"
#include "services/sound/SoundManager.h"

namespace brimhold {
namespace {

constexpr float MillisecondsPerSecond = 1000;

/// How the motor imitates each haptic, in the order of `VibrationType`.
constexpr auto Haptics = std::to_array<Vibration>({
    {.strength = 0.3f, .seconds = 0.02f},
    {.strength = 0.6f, .seconds = 0.15f},
    {.strength = 0.8f, .seconds = 0.25f},
    {.strength = 1, .seconds = 0.4f},
    {.strength = 0.35f, .seconds = 0.04f},
    {.strength = 0.65f, .seconds = 0.06f},
    {.strength = 1, .seconds = 0.1f},
    {.strength = 1, .seconds = 0.03f},
    {.strength = 0.25f, .seconds = 0.12f},
});
// None has no row; its value must equal the table's size, 9, so that the bounds check in Vibrate
// turns it away.
static_assert(Haptics.size() == static_cast<std::size_t>(VibrationType::None));

}  // namespace

void EasyVibration::Vibrate(std::int64_t milliseconds) {
    if (SoundManager::VibrationEnabled()) Device::Vibrate(static_cast<float>(milliseconds) / MillisecondsPerSecond);
}

void EasyVibration::Vibrate(VibrationType type) {
    const int index = static_cast<int>(type);
    if (!SoundManager::VibrationEnabled() || !HasIndex(Haptics, index)) return;
    Device::Vibrate(Haptics[index].seconds, Haptics[index].strength);
}

void EasyVibration::Vibrate(VibrationType, float continuousIntensity, float, float continuousDuration) {
    if (SoundManager::VibrationEnabled()) Device::Vibrate(continuousDuration, continuousIntensity);
}

// Ignores the setting, so a vibration can still be stopped after it is switched off.
void EasyVibration::Cancel() {
    Device::StopVibrating();
}

}  // namespace brimhold
