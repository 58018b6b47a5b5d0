#pragma once

#include "engine/base/Color.h"
#include "engine/tween/Tweens.h"

namespace engine {

class FlatVisual;
class WorldGroup;

namespace Tweens {

/// For world sprites, world text and particles.
Tween Fade(Ref<FlatVisual> visual, float to, float seconds);
Tween Tint(Ref<FlatVisual> visual, Color to, float seconds);
Tween Fade(Ref<WorldGroup> group, float to, float seconds);

}  // namespace Tweens
}  // namespace engine
