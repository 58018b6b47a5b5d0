/*
 * Settles the number of columns, has the base layout make room for the whole grid, then puts each
 * item in its cell and arranges what lies below it.
 */
#include "engine/ui/GridLayout.h"

#include "engine/base/Lists.h"

namespace engine {
namespace {

/// Keeps rounding from costing a column that fits exactly.
constexpr float Tolerance = 0.01f;

}  // namespace

ENGINE_REGISTER(GridLayout)

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    const float pitch = std::max(cellSize.x + spacing.x, 1.0f);
    // A row has one gap fewer than cells, hence the extra spacing: a width of 320 with cells of
    // 100 and spacing 10 gives 330 / 110, three columns.
    return std::max(1, FloorToInt((Room().x + spacing.x + Tolerance) / pitch));
}

void GridLayout::Place(const std::vector<RectTransform*>& items, Reach reach) {
    const int count = CountOf(items);
    const int perRow = ColumnCount();
    const int rows = (count + perRow - 1) / perRow;
    const Vec2 pitch = cellSize + spacing;
    const Vec2 corner = MakeRoomFor(count == 0 ? Vec2() : Vec2(perRow, rows) * pitch - spacing);

    for (int index = 0; index < count; ++index) {
        const int row = index / perRow;
        // Seven items in three columns leave 2 cells vacant; an align point of 0.5 then shifts the
        // last row by one column.
        const int vacant = alignLastRow && row == rows - 1 ? rows * perRow - count : 0;
        const float column = static_cast<float>(index % perRow) + static_cast<float>(vacant) * align.Point().x;
        items[index]->Occupy(corner + Vec2(column, -row) * pitch, cellSize);
        ArrangeTree(*items[index], reach);
    }
}

}  // namespace engine
