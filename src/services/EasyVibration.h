#pragma once

#include <cstdint>

#include "core/Prelude.h"

namespace brimhold {

// clang-format off
enum class VibrationType {
    Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact, None,
};
// clang-format on

/// Vibrates the device, if the player's setting allows it. A device without a motor stays still.
class EasyVibration {
public:
    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate(VibrationType type);
    /// A lasting vibration. A plain motor has no sharpness and needs no fallback type.
    static void Vibrate(VibrationType type, float continuousIntensity, float continuousSharpness = 1,
                        float continuousDuration = 3);

    // There is one motor, so both stop whatever it is doing.
    static void StopContinues() { Cancel(); }
    static void Cancel();

    static bool CanVibrate() { return true; }
};

}  // namespace brimhold
