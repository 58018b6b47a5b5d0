#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace brimhold {

struct CardSave {
    int CardId = 0;
    /// The highest level that it can reach in one battle.
    int Level = 0;

    ENGINE_RECORD(CardSave, (CardId, Level))
};

/// The cards that the player has unlocked, in that order.
struct CardsSave {
    static constexpr std::string_view SAVE_KEY = "CardsSave";

    std::vector<CardSave> Cards;

    ENGINE_RECORD(CardsSave, (Cards))
};

}  // namespace brimhold
