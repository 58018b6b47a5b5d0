/*
 * Turns anchors, pivot and offsets into a size and a local position. Nearly every change ends in
 * SetAnchoredPosition, which computes both from the parent's frame and refits the children if the
 * size changed, so a resize travels down the tree. The resulting position is remembered in
 * `placedAt`; a local position that differs from it was written directly and counts as an added
 * offset, which a refit keeps.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Margins.h"

namespace engine {
namespace {

/// A rectangle as content writes it.
struct Notation {
    Anchor anchor;
    std::optional<Anchor> pivot;
    Vec2 at;
    Vec2 size{100};
    std::optional<float> width;
    std::optional<float> height;
    Margins margin;

    ENGINE_RECORD(Notation, (anchor, pivot, at, size, width, height, margin))
};

/// An element lines up with an edge that it is anchored to, and is centred on any other anchor.
Vec2 AlignedPoint(const Anchor& anchor) {
    const auto onEdge = [](float fraction) { return fraction == 0 || fraction == 1 ? fraction : 0.5f; };
    return {onEdge(anchor.Point().x), onEdge(anchor.Point().y)};
}

}  // namespace

ENGINE_REGISTER(RectTransform)

RectTransform& RectTransform::Of(const Component& component) {
    RectTransform* const rect = component.transform->As<RectTransform>();
    if (!rect) throw std::logic_error(component.object->Path() + " needs a RectTransform");
    return *rect;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Refit();
}

void RectTransform::SetPivot(Vec2 fraction) {
    pivot = fraction;
    Refit();
    // Children are positioned from this pivot, so they must follow even when the size stays the
    // same.
    RefitChildren();
}

Vec2 RectTransform::AnchoredPosition() const {
    // Placed at 50 for an anchored 20 and then moved to 58, it reads 28.
    return anchoredPosition + (Vec2(LocalPosition()) - placedAt);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    const Rect frame = Frame();
    anchoredPosition = position;
    placedAt = AnchorPointIn(frame) + position;
    SetLocalPosition({placedAt, LocalPosition().z});

    // Anchors 0 and 1 in a parent 400 wide with an extra size of -40 give 360. Equal anchors leave
    // the extra size alone.
    const Vec2 newSize = glm::max(frame.Size() * (anchorMax - anchorMin) + extraSize, 0.0f);
    if (std::exchange(size, newSize) != newSize) RefitChildren();
}

void RectTransform::SetSize(Vec2 newSize) {
    if (newSize == size) return;
    // Solves the size formula for the extra size: 300 wide across a parent of 400 stores -100, so
    // a parent of 480 later makes it 380.
    extraSize = newSize - Frame().Size() * (anchorMax - anchorMin);
    Refit();
}

void RectTransform::SetExtraSize(Vec2 extra) {
    if (extra == extraSize) return;
    extraSize = extra;
    Refit();
}

Rect RectTransform::WorldBox(const Rect& local) const {
    const Vec2 first = ToWorld({local.min, 0});
    Rect box{first, first};
    for (const Vec2& corner : {Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec2 point = ToWorld({local.At(corner), 0});
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

void RectTransform::Occupy(Vec2 topLeft, Vec2 slotSize) {
    const Rect newSlot{topLeft - Vec2(0, slotSize.y), topLeft + Vec2(slotSize.x, 0)};
    // Compares slots, not positions, so an element moved from its place is not pulled back. A size
    // changed since then does place it anew.
    if (std::exchange(slot, newSlot) == newSlot && size == slotSize) return;
    anchorMin = anchorMax = {0, 1};
    extraSize = slotSize;
    SetAnchoredPosition(newSlot.At(pivot));
}

void RectTransform::ReadContent(const ContentNode& node) {
    const auto written = node.As<Notation>();
    const Vec2 aligned = AlignedPoint(written.anchor);
    const Vec2 fixedSize{written.width.value_or(written.size.x), written.height.value_or(written.size.y)};
    anchorMin = written.anchor.min;
    anchorMax = written.anchor.max;
    pivot = written.pivot ? written.pivot->Point() : aligned;

    // Inside an empty rectangle, a margin of 20 gives corners (20, 20) and (-20, -20). The size of
    // -40 is just the extra size that a stretched axis needs.
    const Rect inset = written.margin.Inside({});
    extraSize = glm::mix(inset.Size(), fixedSize, glm::equal(anchorMin, anchorMax));
    // The last term makes up for a pivot off the aligned point: anchored top left with a centred
    // pivot, a 200 by 100 element moves by (100, -50).
    SetAnchoredPosition(AnchoredPosition() + written.at + inset.At(aligned) + (pivot - aligned) * extraSize);
}

Rect RectTransform::Frame() const {
    const RectTransform* const above = ParentRect();
    // Without a parent rectangle the frame is empty, so every anchor falls on the origin.
    return above ? above->LocalRect() : Rect{};
}

RectTransform* RectTransform::ParentRect() const {
    return Parent() ? Parent()->As<RectTransform>() : nullptr;
}

void RectTransform::OnCreate() {
    // A copy that was given a place in the world stays there.
    WasMovedDirectly() ? RefitInPlace() : Refit();
}

void RectTransform::OnParentChanged(Keep keep) {
    // The old slot was measured in another parent; kept, it could make an equal slot in the new
    // one pass for unchanged.
    slot.reset();
    keep == Keep::WorldPose ? RefitInPlace() : Refit();
}

void RectTransform::RefitInPlace() {
    SetAnchoredPosition(Vec2(LocalPosition()) - AnchorPointIn(Frame()));
}

void RectTransform::RefitChildren() {
    for (const Ref<Transform>& child : Children()) {
        if (RectTransform* const rect = child->As<RectTransform>()) rect->Refit();
    }
}

}  // namespace engine
