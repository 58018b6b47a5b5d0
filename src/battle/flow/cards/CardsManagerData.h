#pragma once

#include <vector>

#include "core/Prelude.h"

namespace brimhold {

/// Which cards belong to no building, and what a new player starts with.
struct CardsManagerData {
    /// Stands for raising a building, and is never offered as a card of its own.
    int BuildingCard = 0;
    std::vector<int> AllMainCards;
    std::vector<int> DefaultCards;
    std::vector<int> DefaultBuildings;
    /// Whether a building that is on the field may be offered again.
    bool IdenticalBuildings = false;

    /// The design data's settings, or empty ones when it has none.
    static const CardsManagerData& Get();

    ENGINE_RECORD(CardsManagerData, (BuildingCard, AllMainCards, DefaultCards, DefaultBuildings, IdenticalBuildings))
};

}  // namespace brimhold
