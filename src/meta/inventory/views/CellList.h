#pragma once

#include <span>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Templates.h"

namespace brimhold {

/// The cells of a list that is refilled as a whole. They are made as they are needed, and used again in their order.
template <class Cell>
class CellList {
public:
    void RemoveItems() {
        for (const Ref<Cell>& cell : InUse()) cell->object->SetActive(false);
        used = 0;
    }

    /// The next free cell, or a new copy of `original` under `parent`.
    Ref<Cell> AddNewItem(Ref<Transform> original, Ref<Transform> parent) {
        if (used == cells.size()) cells.push_back(Instantiate(original->object, parent)->template Get<Cell>());
        cells[used]->object->SetActive(true);
        return cells[used++];
    }

    std::span<const Ref<Cell>> InUse() const { return {cells.data(), used}; }
    /// Every cell made so far, those out of use too.
    int MadeCount() const { return static_cast<int>(cells.size()); }

private:
    std::vector<Ref<Cell>> cells;
    std::size_t used = 0;
};

}  // namespace brimhold
