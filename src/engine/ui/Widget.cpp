/*
 * Animates a press and decides whether a click counts as a tap. `held` lasts from press to lift,
 * even while the finger is outside, so coming back sinks the widget again. `sunk` is the one
 * animated value, from which scale and tint are both derived.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

constexpr float SinkSeconds = 0.06f;
constexpr float RiseSeconds = 0.22f;
constexpr Color HeldTint{0.86f, 0.86f, 0.9f};
constexpr Color DullTint{0.6f, 0.6f, 0.68f};

}  // namespace

bool Widget::TakesInput() const {
    return IsLive() && interactable && CanvasGroup::AllowsInput(*object);
}

Color Widget::DrawnTint() const {
    return interactable ? Lerp(Color::White, HeldTint, sunk) : DullTint;
}

void Widget::OnPointerEnter(const Pointer&) {
    if (held) Sink();
}

void Widget::OnPointerDown(const Pointer&) {
    held = TakesInput() && pressScale != 1;
    if (held) Sink();
}

void Widget::OnPointerUp(const Pointer&) {
    if (std::exchange(held, false)) Rise();
}

void Widget::OnPointerClick(const Pointer&) {
    // Input is checked again here, as it may have been forbidden since the press.
    if (TakesInput()) OnTap();
}

void Widget::OnPointerExit(const Pointer&) {
    if (held) Rise();
}

void Widget::OnDisable() {
    spring.Kill();
    held = false;
    sunk = 0;
}

void Widget::Sink() {
    spring.Kill();
    spring = Tweens::Value(this, sunk, 1, SinkSeconds, [this](float value) { sunk = value; }).RealTime();
}

void Widget::Rise() {
    spring.Kill();
    // The ease overshoots, taking `sunk` briefly below 0: at -0.1 a `pressScale` of 0.93 draws at
    // 1.007.
    spring =
        Tweens::Value(this, sunk, 0, RiseSeconds, [this](float value) { sunk = value; }).With(Ease::OutBack).RealTime();
}

}  // namespace engine
