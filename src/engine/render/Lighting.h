#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// One sun and the shade where it does not reach. The colours multiply those of the models.
struct Daylight {
    /// Towards the sun, which must stand above the horizon.
    Vec3 direction{-0.55f, 1, -0.4f};
    Color light{1, 0.97f, 0.9f, 1};
    Color shade{0.52f, 0.55f, 0.74f, 1};
    /// Multiplies both of them.
    float brightness = 1.06f;
    /// Multiplies the ground under a shadow.
    Color shadow{0.68f, 0.71f, 0.88f, 1};
    /// Shadows fall on the level plane at this height and hide under whatever stands higher.
    float shadowHeight = 0.04f;

    bool operator==(const Daylight&) const = default;

    ENGINE_RECORD(Daylight, (direction, light, shade, brightness, shadow, shadowHeight))
};

/// Gives a scene its light. The one enabled last holds; without any the world has the default daylight.
class Lighting : public Component {
public:
    Daylight daylight;

    static Daylight Current();

private:
    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT(Lighting, Component, (daylight))
};

}  // namespace engine
