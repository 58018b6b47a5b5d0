#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class SceneObject;

/// The topmost element that stops a touch at a point of the screen: one with a graphic that catches the pointer, or
/// with a listener. Empty when the touch reaches the world.
Ref<SceneObject> HitTest(Vec2 point);

}  // namespace engine
