#pragma once

#include <iterator>

namespace brimhold {

/// Shows one entry in each of a fixed row of cells through `fill(cell, entry)`, and switches off the cells left over,
/// so that nothing of an earlier, longer list stays behind. Entries beyond the last cell are not shown.
template <class Cells, class Entries, class Fill>
void FillCells(const Cells& cells, const Entries& entries, Fill fill) {
    auto entry = std::begin(entries);
    for (const auto& cell : cells) {
        const bool isUsed = entry != std::end(entries);
        cell->object->SetActive(isUsed);
        if (isUsed) fill(*cell, *entry++);
    }
}

}  // namespace brimhold
