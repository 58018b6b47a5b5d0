#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class SceneObject;

/// Finds out, through the real hit test, what a player could tap now and where.
class TapTargets {
public:
    struct Target {
        Ref<SceneObject> object;
        /// The texts that it shows, joined by spaces.
        std::string text;
        Vec2 point;
    };

    /// Every listener that shows, would answer and is not wholly covered, in drawing order.
    static std::vector<Target> All();
    /// A point of the screen at which a tap lands on `object`, its centre if possible. None when the object is hidden,
    /// covered or out of view, or belongs to a widget that takes no input.
    static std::optional<Vec2> PointOn(Ref<SceneObject> object);
};

}  // namespace engine
