/*
 * Builds tweens by giving `Property` a target, a way to read and write one value, an end and a
 * duration. No start is passed in. Plain fields are written directly, while values that have
 * setters go through them, so their rules and side effects apply at each step.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace engine::Tweens {
namespace {

template <class Target, class T>
Tween Field(Ref<Target> target, T Target::*field, T to, float seconds) {
    // The member pointer itself serves as the reader. The writer captures it by value, because it
    // is used after this function has returned.
    return Property(
        target, field, [field](Target& owner, T value) { owner.*field = value; }, to, seconds);
}

Tween AnchoredMoveAlong(int axis, Ref<RectTransform> rect, float to, float seconds) {
    const auto read = [axis](RectTransform& target) { return float{target.AnchoredPosition()[axis]}; };
    const auto write = [axis](RectTransform& target, float value) {
        // The position is read afresh at each write and only one axis replaced, so the other may
        // be changed by something else meanwhile. Writing 50 on axis 0 at (10, 20) gives (50, 20).
        Vec2 position = target.AnchoredPosition();
        position[axis] = value;
        target.SetAnchoredPosition(position);
    };
    return Property(rect, read, write, to, seconds);
}

}  // namespace

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return Field(group, &CanvasGroup::alpha, alpha, seconds);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    const auto read = [](Graphic& target) { return target.color.a; };
    return Property(
        graphic, read, [](Graphic& target, float value) { target.color.a = value; }, alpha, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color color, float seconds) {
    // This writes the whole colour, alpha included, so it competes with a `Fade` running on the
    // same graphic.
    return Field(graphic, &Graphic::color, color, seconds);
}

Tween Fill(Ref<Image> image, float amount, float seconds) {
    return Field(image, &Image::fill, amount, seconds);
}

Tween Slide(Ref<Slider> slider, float value, float seconds) {
    // Each step that changes the value notifies the slider's listeners, not just the last one.
    return Property(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

Tween Scroll(Ref<ScrollView> view, float position, float seconds) {
    return Property(view, &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition, position, seconds);
}

Tween AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds) {
    return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

Tween AnchoredMoveX(Ref<RectTransform> rect, float to, float seconds) {
    return AnchoredMoveAlong(0, rect, to, seconds);
}

Tween AnchoredMoveY(Ref<RectTransform> rect, float to, float seconds) {
    return AnchoredMoveAlong(1, rect, to, seconds);
}

Tween Resize(Ref<RectTransform> rect, Vec2 size, float seconds) {
    return Property(rect, &RectTransform::Size, &RectTransform::SetSize, size, seconds);
}

}  // namespace engine::Tweens
