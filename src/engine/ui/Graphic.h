#pragma once

#include "engine/base/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Painter;

/// Something drawn in an element's rectangle. Its fields may be written at any time; it shows while enabled.
class Graphic : public Component {
public:
    Color color;
    /// Whether a touch in its rectangle stops here, to be answered by the nearest listener on or above its object.
    bool catchesPointer = false;

    RectTransform& Rectangle() const { return RectTransform::Of(*this); }

    /// `tint` is `color` times whatever the groups and widgets above add.
    virtual void Paint(Painter& painter, Color tint) = 0;
    /// What it may draw on, around the pivot.
    virtual Rect Extent() { return Rectangle().LocalRect(); }
    /// Whether nothing behind its rectangle shows through at full alpha.
    virtual bool IsOpaque() const { return false; }

    ENGINE_COMPONENT(Graphic, Component, (color, catchesPointer))
};

}  // namespace engine
