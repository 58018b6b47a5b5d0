#pragma once

#include <optional>

#include "engine/base/Rect.h"
#include "engine/scene/Transform.h"

namespace engine {

/// The transform of an interface element: a rectangle that hangs on anchors in its parent's and follows its size.
/// Its local position is that of its pivot, counted from the parent's pivot, and may be written like any other.
///
///     RectTransform: {anchor: TopLeft, at: [20, -20], size: [200, 100]}
///     RectTransform: {anchor: FillBottom, height: 120, margin: 20}
///
/// Content lays the element's corner or edge that matches `anchor` on that of the parent less `margin`, and moves it by
/// `at`. The pivot, about which it scales, turns and grows, is that same point unless `pivot` says otherwise.
class RectTransform : public Transform {
public:
    /// The transform of the object that carries `component`. Throws when it is not a rectangle.
    static RectTransform& Of(const Component& component);

    /// Fractions of the parent. Along an axis on which they differ, the rectangle stretches.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    /// Keeps the anchored position and the distances of the edges from the anchors.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 fraction);

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    void SetSize(Vec2 newSize);
    void SetWidth(float width) { SetSize({width, size.y}); }
    void SetHeight(float height) { SetSize({size.x, height}); }
    /// How much larger it is than the span of its anchors: zero spans them exactly, whatever size the parent takes.
    void SetExtraSize(Vec2 extra);

    /// Around the pivot.
    Rect LocalRect() const { return {-pivot * size, (1.0f - pivot) * size}; }
    /// The upright box around its corners in the world, which under a screen canvas is the screen.
    Rect WorldRect() const { return WorldBox(LocalRect()); }
    Rect WorldBox(const Rect& local) const;

    /// For layouts: takes a slot whose corner is measured from the parent's top left. The same slot again changes
    /// nothing, which leaves the element free to shake or slide about its place.
    void Occupy(Vec2 topLeft, Vec2 slotSize);

    void ReadContent(const ContentNode& node);

protected:
    /// Follows a change of the rectangle that it hangs in.
    void Refit() { SetAnchoredPosition(AnchoredPosition()); }
    /// What the anchors are fractions of, in the parent's space.
    virtual Rect Frame() const;
    RectTransform* ParentRect() const;

private:
    void OnCreate() override;
    void OnParentChanged(Keep keep) override;

    Vec2 AnchorPointIn(const Rect& frame) const { return frame.At(glm::mix(anchorMin, anchorMax, pivot)); }
    bool WasMovedDirectly() const { return Vec2(LocalPosition()) != placedAt; }
    void RefitInPlace();
    void RefitChildren();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition;
    /// How much larger it is than the span of its anchors.
    Vec2 extraSize{100};

    Vec2 size{100};
    /// The local position that `anchoredPosition` last stood for.
    Vec2 placedAt;
    std::optional<Rect> slot;

    ENGINE_COMPONENT(RectTransform, Transform,
                     (anchorMin, anchorMax, pivot, anchoredPosition, extraSize, size, placedAt))
};

}  // namespace engine
