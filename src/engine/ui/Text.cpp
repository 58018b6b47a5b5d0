/*
 * Measures, arranges and paints a text, keeping the last result of each kind so that unchanged
 * text costs only a comparison. `Paint` and `Extent` share the lines from `Lines`, so the bounds
 * match what is drawn.
 */
#include "engine/ui/Text.h"

#include "engine/render/paint/Painter.h"

namespace engine {

ENGINE_REGISTER(Text)

template <class Result, class Compute>
const Result& Text::Recall(Memo<Result>& memo, Vec2 box, Compute compute) const {
    const TextFormat format{size, minSize, align.Point(), wrap && !FitsWidth(fit), lineHeight};
    if (!memo.result || memo.text != text || memo.format != format || memo.box != box) {
        // This overwrites the previous result in place, so a reference returned earlier shows the
        // new one.
        memo = {text, format, box, compute(format)};
    }
    return *memo.result;
}

Vec2 Text::PreferredSize() {
    // The height is left out of the key, so a change of height alone does not measure again.
    const float width = Rectangle().Width();
    // Whole units, so that rounding in a layout never makes a fitted text shrink.
    return Recall(measured, {width, 0}, [&](const TextFormat& format) {
        return glm::ceil(TextLayout::Measure(text, format, width) + 0.01f);
    });
}

const TextLayout& Text::Lines() {
    const Vec2 box = Rectangle().Size();
    return Recall(arranged, box, [&](const TextFormat& format) { return TextLayout::Arrange(text, format, box); });
}

void Text::Paint(Painter& painter, Color tint) {
    painter.SetBlend(Painter::Blend::Normal);
    painter.DrawText(Lines(), Rectangle().LocalRect().min,
                     {tint * style.tint, style.outlineColor, style.outline, style.shadow});
}

Rect Text::Extent() {
    const Vec2 origin = Rectangle().LocalRect().min;
    const Rect& bounds = Lines().bounds;
    // Size 40 with outline 0.1 and shadow 0.05 adds 6 units on each side.
    const float rim = size * (style.outline + style.shadow);
    return {origin + bounds.min - rim, origin + bounds.max + rim};
}

}  // namespace engine
