#pragma once

#include <vector>

#include "engine/ui/Anchor.h"
#include "engine/ui/Fit.h"
#include "engine/ui/Margins.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Places the active children of its object, and can size the object to them. Whatever shows is laid out at the end of
/// every frame; code that needs sizes sooner, or of something hidden, calls `Arrange`.
class Layout : public Component {
public:
    /// Whether a pass enters the groups that are at alpha 0.
    enum class Reach { Shown, All };

    Margins padding;
    /// Where the children gather when there is room to spare.
    Anchor align;
    Fit fit = Fit::None;

    /// Runs the layouts and fits the texts on and below `root`.
    static void ArrangeTree(Transform& root, Reach reach = Reach::All);
    void Arrange() { ArrangeTree(*transform); }

protected:
    /// Sizes each item, has it arranged inside, and gives it its slot.
    virtual void Place(const std::vector<RectTransform*>& items, Reach reach) = 0;

    /// The size inside the padding.
    Vec2 Room() const;
    /// Fits the object to a block of this size, and returns the block's top left corner, from the object's.
    Vec2 MakeRoomFor(Vec2 block);

    ENGINE_COMPONENT(Layout, Component, (padding, align, fit))
};

/// Tells the layout of the parent how to treat this child.
class LayoutItem : public Component {
public:
    /// Keeps its own place and takes no room.
    bool ignored = false;
    /// Its share of the length that the other children of a row or column leave; at 0 it keeps its own length.
    float grow = 0;

    ENGINE_COMPONENT(LayoutItem, Component, (ignored, grow))
};

}  // namespace engine
