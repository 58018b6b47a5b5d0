#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {

/// The bubble that describes a tapped row. A new tip replaces the one on show.
class WindowTip : public Component {
public:
    /// Shows `text` above a point of the screen for `delay` seconds.
    void ShowTip(std::string text, Vec3 position, float delay);

    static Vec2 BubbleSize(int characters);

private:
    Ref<Text> tipText;
    Ref<RectTransform> back;
    Ref<ShowableComponent> showable;
    /// Stays over the point when the bubble has to give way to the edge of the screen.
    Ref<Transform> tail;

    ENGINE_COMPONENT(WindowTip, Component, (tipText, back, showable, tail))
};

}  // namespace brimhold
