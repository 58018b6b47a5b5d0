#pragma once

#include <string_view>

namespace brimhold {

/// Brings the game up in a running engine and loads its first scene.
void StartGame(std::string_view scene = "Main");

}  // namespace brimhold
