#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Deals children into equal cells, row by row from the top.
class GridLayout : public Layout {
public:
    GridLayout() { align = {{0.5f, 1}, {0.5f, 1}}; }

    Vec2 cellSize{100};
    Vec2 spacing;
    /// 0 is as many as the width holds.
    int columns = 0;
    /// Aligns a row that is not full by itself, instead of starting it in the first column.
    bool alignLastRow = false;

    int ColumnCount() const;

private:
    void Place(const std::vector<RectTransform*>& items, Reach reach) override;

    ENGINE_COMPONENT(GridLayout, Layout, (cellSize, spacing, columns, alignLastRow))
};

}  // namespace engine
