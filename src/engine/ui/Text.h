#pragma once

#include <string>

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Fit.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextStyle.h"

namespace engine {

/// Shows a UTF-8 text, in which `<color=#RRGGBB>` and `</color>` mark coloured spans. It is set afresh only when the
/// text, its format or its rectangle has changed.
class Text : public Graphic {
public:
    std::string text;
    float size = 40;
    /// A text too large for its rectangle shrinks to fit, but not below this. 0 never shrinks.
    float minSize = 0;
    Anchor align;
    bool wrap = true;
    /// As a multiple of the size.
    float lineHeight = 1.2f;
    TextStyle style;
    /// Sizes the rectangle to the text whenever the interface is laid out.
    Fit fit = Fit::None;

    /// The room that the text takes at full size, wrapped at the rectangle's width unless that is being fitted.
    Vec2 PreferredSize();
    /// The lines as they are drawn, from the rectangle's bottom left.
    const TextLayout& Lines();

    void Paint(Painter& painter, Color tint) override;
    Rect Extent() override;

private:
    /// A result with what it was worked out from.
    template <class Result>
    struct Memo {
        std::string text;
        TextFormat format;
        Vec2 box;
        std::optional<Result> result;
    };

    template <class Result, class Compute>
    const Result& Recall(Memo<Result>& memo, Vec2 box, Compute compute) const;

    Memo<TextLayout> arranged;
    Memo<Vec2> measured;

    ENGINE_COMPONENT(Text, Graphic, (text, size, minSize, align, wrap, lineHeight, style, fit))
};

}  // namespace engine
