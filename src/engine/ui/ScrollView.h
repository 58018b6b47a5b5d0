#pragma once

#include "engine/ui/PointerListener.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Lets a finger or the wheel move `content` behind the viewport, which is the content's parent and carries a
/// `ClipArea`. Let go, the content glides on; content that fits rests at the top left. It runs on real time.
class ScrollView : public Component, public DragListener {
public:
    enum class Edges {
        Elastic,  ///< The content can be pulled past its ends, and springs back.
        Clamped,
    };
    ENGINE_NESTED_ENUM(Edges, Elastic, Clamped)

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    Edges edges = Edges::Elastic;

    RectTransform& Viewport() const { return RectTransform::Of(*content->Parent()); }

    /// 0 shows the content's bottom and 1 its top. Setting it stops a glide.
    float VerticalPosition() const { return 1 - Progress(1); }
    void SetVerticalPosition(float position) { SetProgress(1, 1 - position); }
    /// 0 shows the content's left end and 1 its right.
    float HorizontalPosition() const { return Progress(0); }
    void SetHorizontalPosition(float position) { SetProgress(0, position); }
    void Stop() { velocity = {}; }

private:
    void OnLateUpdate() override;
    void OnDisable() override;
    bool TakesDrag(const Pointer& pointer) const override;
    bool OnGrab() override;
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;
    bool OnWheel(Vec2 notches) override;

    /// How far the content is scrolled to the right and down, and how far it can be.
    Vec2 Offset() const;
    Vec2 Range() const;
    void SetOffset(Vec2 offset);
    float Progress(int axis) const;
    void SetProgress(int axis, float progress);
    /// A finger's position, on the axes of the offset.
    Vec2 Pull(const Pointer& pointer) const;

    void TrackVelocity(float seconds);
    void Glide(float seconds);
    void ShowThumb();

    /// Optional: spans the part of its parent's height that is in view, and hides when all is.
    Ref<RectTransform> thumb;

    Vec2 velocity;
    /// While dragging: the offset less the finger's pull.
    std::optional<Vec2> grip;
    Vec2 lastOffset;

    ENGINE_COMPONENT(ScrollView, Component, (content, horizontal, vertical, edges, thumb))
};

}  // namespace engine
