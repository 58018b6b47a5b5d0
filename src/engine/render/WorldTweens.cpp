/*
 * Makes tweens by giving Property a way to read and a way to write one value of a visual or group.
 */
#include "engine/render/WorldTweens.h"

#include "engine/render/FlatVisual.h"
#include "engine/render/WorldGroup.h"

namespace engine::Tweens {

Tween Fade(Ref<FlatVisual> visual, float to, float seconds) {
    return Property(
        visual, [](FlatVisual& flat) { return flat.color.a; },
        [](FlatVisual& flat, float alpha) { flat.color.a = alpha; }, to, seconds);
}

// Writes the whole colour with its alpha, so it competes with a Fade on the same visual.
Tween Tint(Ref<FlatVisual> visual, Color to, float seconds) {
    return Property(
        visual, &FlatVisual::color, [](FlatVisual& flat, Color color) { flat.color = color; }, to, seconds);
}

Tween Fade(Ref<WorldGroup> group, float to, float seconds) {
    return Property(
        group, &WorldGroup::alpha, [](WorldGroup& faded, float alpha) { faded.alpha = alpha; }, to, seconds);
}

}  // namespace engine::Tweens
