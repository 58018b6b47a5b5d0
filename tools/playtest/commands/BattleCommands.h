#pragma once

#include "playtest/Player.h"
#include "playtest/Playtest.h"

namespace brimhold {

// For every command that plays battles.

/// Throws `Arguments::Mismatch` unless the word is first, random or greedy.
Player::Picks PicksNamed(const std::string& word);
Playtest::Json ToJson(const Player::Battle& battle);

}  // namespace brimhold
