#pragma once

#include "engine/base/Color.h"
#include "engine/tween/Tweens.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollView;
class Slider;
}  // namespace engine

/// Tweens of interface elements. An object's rectangle, group and image are separate targets.
namespace engine::Tweens {

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Tint(Ref<Graphic> graphic, Color color, float seconds);
Tween Fill(Ref<Image> image, float amount, float seconds);
Tween Slide(Ref<Slider> slider, float value, float seconds);
/// To a vertical position: 0 is the bottom, 1 the top.
Tween Scroll(Ref<ScrollView> view, float position, float seconds);

Tween AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds);
Tween AnchoredMoveX(Ref<RectTransform> rect, float to, float seconds);
Tween AnchoredMoveY(Ref<RectTransform> rect, float to, float seconds);
Tween Resize(Ref<RectTransform> rect, Vec2 size, float seconds);

}  // namespace engine::Tweens
