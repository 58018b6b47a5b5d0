#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Lines children up one after the other, each at its own size unless told otherwise.
class LineLayout : public Layout {
public:
    float spacing = 0;
    /// Makes every child as broad as the line.
    bool stretch = false;
    /// Shares the length evenly, as if every child had a `LayoutItem` with `grow` 1.
    bool share = false;

protected:
    explicit LineLayout(int axis) : along(axis) {}

private:
    void Place(const std::vector<RectTransform*>& items, Reach reach) override;
    void SizeItems(const std::vector<RectTransform*>& items, Reach reach) const;
    float GrowthOf(const RectTransform& item) const;
    float Gaps(std::size_t itemCount) const;

    int along;

    ENGINE_COMPONENT(LineLayout, Layout, (spacing, stretch, share))
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}

    ENGINE_COMPONENT(RowLayout, LineLayout, ())
};

/// From top to bottom, and at the top unless aligned otherwise.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) { align = {{0.5f, 1}, {0.5f, 1}}; }

    ENGINE_COMPONENT(ColumnLayout, LineLayout, ())
};

}  // namespace engine
