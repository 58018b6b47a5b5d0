/*
 * Places the stick under the finger, shows and hides it, and brings it back to rest on release.
 * Offsets are counted in radii of the background, so input does not depend on its size. The
 * visibility setting sits in a saved record shared by all joysticks, and FadeTo is where it takes
 * effect.
 */
#include "battle/flow/joystick/JoystickBase.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "save/SavedRecord.h"

namespace brimhold {

namespace {

constexpr float FadeSeconds = 0.15f;
/// The part of the touch area's size that does not count towards its pivot.
constexpr float PivotAllowance = 128;
constexpr Vec2 Centre{0.5f};

struct JoystickSave {
    static constexpr std::string_view SaveKey = "Joystick";

    bool Show = true;

    ENGINE_RECORD(JoystickSave, (Show))
};

struct State {
    SavedRecord<JoystickSave> save;
};
PerRun<State> state;

}  // namespace

bool JoystickBase::JoystickShow() {
    return state->save->Show;
}

void JoystickBase::SetJoystickShow(bool show) {
    state->save->Show = show;
}

Vec2 JoystickBase::HandleInput(Vec2 rawInput) const {
    const float magnitude = glm::length(rawInput);
    // With a dead zone of 0.2, (0.1, 0) gives zero, (0.5, 0) stays as it is, and (3, 4) of length
    // 5 becomes (0.6, 0.8).
    if (magnitude <= deadZone) return {};
    return magnitude > 1 ? rawInput / magnitude : rawInput;
}

Vec2 JoystickBase::ScreenPointToAnchoredPosition(Vec2 screenPoint) const {
    const RectTransform& baseRect = RectTransform::Of(*this);
    const Vec2 local = baseRect.ToLocal({screenPoint, 0});
    // On an axis of size 1000 with pivot 0.5 and anchor maximum 0, a local 100 becomes 100 + 0.5 *
    // 872 - 0 = 536.
    return local + baseRect.Pivot() * (baseRect.Size() - PivotAllowance) - background->AnchorMax() * baseRect.Size();
}

void JoystickBase::OnStart() {
    // Passing the values through their own setters turns negative ones from content positive.
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    background->SetPivot(Centre);
    handle->SetAnchors(Centre, Centre);
    handle->SetPivot(Centre);
    Release();
}

void JoystickBase::OnPointerDown(const Pointer& pointer) {
    background->SetAnchoredPosition(ScreenPointToAnchoredPosition(pointer.position));
    Show();
    isDragging = true;
}

Vec2 JoystickBase::InRadii(Vec2 offset) const {
    const Vec2 radius = Radius();
    // A background without width or height yields no offset instead of a division by zero.
    return radius.x > 0 && radius.y > 0 ? offset / radius : Vec2();
}

void JoystickBase::Release() {
    Hide();
    input = {};
    LeanHandle({});
    isDragging = false;
}

void JoystickBase::FadeTo(float alpha) {
    if (!JoystickShow()) return;
    // A fade still running the other way would compete for the same alpha.
    Tweens::Kill(canvasGroup);
    // A card choice can pause the game under a held finger.
    Tweens::Fade(canvasGroup, alpha, FadeSeconds).RealTime();
}

}  // namespace brimhold
