#pragma once

#include "core/Prelude.h"

namespace brimhold {

enum class GraphicsSettingType { Low, Medium, High };
ENGINE_ENUM(GraphicsSettingType, Low, Medium, High)

/// The player's graphics preset. It is saved with the game, and applied again when the service is first used.
class GraphicsSettings {
public:
    /// Raised after every request, also for the preset that is in force.
    static inline StaticEvent<> OnGraphicsSettingChange;

    static void Initialization();

    static GraphicsSettingType CurrentGraphicsSettingType();
    /// A value that names no preset changes nothing.
    static void ChangeGraphicsSettings(GraphicsSettingType graphicsSettingType);

    // These apply a preset without announcing it.
    static void SetLowQuality();
    static void SetMediumQuality();
    static void SetHighQuality();

    /// Keeps the shape of the present resolution, rounding the height down.
    static void SetResolution(int width);
};

}  // namespace brimhold
