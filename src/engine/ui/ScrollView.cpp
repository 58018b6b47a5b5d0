/*
 * Scrolls content inside a viewport by finger, wheel or code. Offsets grow to the right and down
 * and are read back from where the content stands, so moving it by other means stays consistent.
 * While `grip` is set the late update measures the finger's speed, and after the release Glide
 * spends it and brings an overshoot back. A touch reaches OnGrab before any drag, which ends a
 * running glide.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

// Rates of exponential decay, a second.
constexpr float GlideFriction = 2.5f;
constexpr float OvershootFriction = 28;
constexpr float SpringRate = 12;
constexpr float VelocitySmoothing = 25;

/// A touch on content that glides faster means to stop it, not to press what happens to pass under the finger.
constexpr float CatchSpeed = 300;
// Decay alone never reaches zero, so slower motion is cut off.
constexpr float RestSpeed = 8;
constexpr float RestDistance = 0.25f;
constexpr float WheelStep = 140;
/// How much of the finger's way the content follows just past its end.
constexpr float Give = 0.5f;
constexpr float ShortestThumb = 0.1f;

constexpr Vec2 RightAndDown{1, -1};

/// Ever less of `pull`, and never more than `limit`.
Vec2 Stretched(Vec2 pull, Vec2 limit) {
    // With a limit of 100, a pull of 200 gives 100 / (1 + 1) = 50. The lower bound of 1 keeps an
    // empty viewport from dividing by zero.
    return pull * Give / (1.0f + glm::abs(pull) * Give / glm::max(limit, 1.0f));
}

}  // namespace

ENGINE_REGISTER(ScrollView)

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    // TrackVelocity divides by the time passed, so a frame without any must not get there.
    if (seconds <= 0 || !CanvasGroup::Shows(*object)) return;
    grip ? TrackVelocity(seconds) : Glide(seconds);
    if (thumb) ShowThumb();
}

void ScrollView::OnDisable() {
    grip.reset();
    Stop();
}

bool ScrollView::TakesDrag(const Pointer& pointer) const {
    const Vec2 way = glm::abs(pointer.position - pointer.pressedAt);
    // The longer way decides, and a tie counts as vertical. Refusing a swipe across the scrolling
    // direction leaves it to a listener further up.
    return way.x > way.y ? horizontal : vertical;
}

bool ScrollView::OnGrab() {
    // The velocity is cleared whatever the answer, so a slow glide stops too but still lets the
    // touch press something.
    return glm::length(std::exchange(velocity, {})) > CatchSpeed;
}

void ScrollView::OnDragBegin(const Pointer& pointer) {
    lastOffset = Offset();
    // Grabbed at offset 50 with a pull of -200, the grip is 250. A finger 30 higher pulls -170, so
    // OnDrag wants 80 and the content follows exactly.
    grip = lastOffset - Pull(pointer);
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!grip) return;
    const Vec2 wanted = *grip + Pull(pointer);
    const Vec2 inside = glm::clamp(wanted, Vec2(), Range());
    SetOffset(edges == Edges::Elastic ? inside + Stretched(wanted - inside, Viewport().Size()) : inside);
}

void ScrollView::OnDragEnd(const Pointer&) {
    grip.reset();
}

bool ScrollView::OnWheel(Vec2 notches) {
    Stop();
    // If only sideways scrolling is on, an upright wheel drives it: notches (0, -1) become a turn
    // of (1, 0).
    const Vec2 turn = vertical ? notches * RightAndDown : Vec2(notches.x - notches.y, 0);
    SetOffset(glm::clamp(Offset() + turn * WheelStep, Vec2(), Range()));
    return true;
}

Vec2 ScrollView::Offset() const {
    const Vec2 contentCorner = Vec2(content->LocalPosition()) + content->LocalRect().At({0, 1});
    return (Viewport().LocalRect().At({0, 1}) - contentCorner) * RightAndDown;
}

Vec2 ScrollView::Range() const {
    // Content smaller than the viewport has no range and rests at offset 0.
    return glm::max(content->Size() - Viewport().Size(), 0.0f);
}

void ScrollView::SetOffset(Vec2 offset) {
    // The flags act as 0 or 1, so an axis that is switched off keeps its offset.
    const Vec2 change = (offset - Offset()) * Vec2(horizontal, vertical);
    if (change != Vec2()) content->SetAnchoredPosition(content->AnchoredPosition() - change * RightAndDown);
}

float ScrollView::Progress(int axis) const {
    return InverseLerp(0, Range()[axis], Offset()[axis]);
}

void ScrollView::SetProgress(int axis, float progress) {
    // A glide still running would carry the content away from the place asked for.
    Stop();
    Vec2 offset = Offset();
    offset[axis] = Range()[axis] * Clamp01(progress);
    SetOffset(offset);
}

Vec2 ScrollView::Pull(const Pointer& pointer) const {
    return -Vec2(Viewport().ToLocal({pointer.position, 0})) * RightAndDown;
}

void ScrollView::TrackVelocity(float seconds) {
    const Vec2 offset = Offset();
    const Vec2 latest = (offset - std::exchange(lastOffset, offset)) / seconds;
    // Weighted by time to suit any frame rate: after 0.02 seconds, exp(-0.5), about 61%, of the
    // old velocity remains. A finger held still thus lets it fade before the release.
    velocity = Lerp(latest, velocity, std::exp(-VelocitySmoothing * seconds));
}

void ScrollView::Glide(float seconds) {
    const Vec2 range = Range();
    Vec2 offset = Offset() + velocity * seconds;
    for (const int axis : {0, 1}) {
        const float inside = std::clamp(offset[axis], 0.0f, range[axis]);
        const float beyond = offset[axis] - inside;
        const bool springs = edges == Edges::Elastic && std::abs(beyond) > RestDistance;
        // Within the rest distance, or without elastic edges, the content lands exactly on its
        // end.
        offset[axis] = inside + (springs ? beyond * std::exp(-SpringRate * seconds) : 0);
        velocity[axis] *= std::exp(-(beyond == 0 ? GlideFriction : OvershootFriction) * seconds);
        if (std::abs(velocity[axis]) < RestSpeed) velocity[axis] = 0;
    }
    SetOffset(offset);
}

void ScrollView::ShowThumb() {
    // This also ensures that the content's height, the divisor below, is above zero.
    const bool scrolls = Range().y > RestDistance;
    thumb->object->SetActive(scrolls);
    if (!scrolls) return;
    const float length = std::max(Viewport().Height() / content->Height(), ShortestThumb);
    // A length of 0.25 and a position of 1 put the thumb from 0.75 to 1, so it ends with its
    // track.
    const float bottom = VerticalPosition() * (1 - length);
    thumb->SetAnchors({thumb->AnchorMin().x, bottom}, {thumb->AnchorMax().x, bottom + length});
}

}  // namespace engine
