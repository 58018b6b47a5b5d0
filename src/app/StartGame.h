#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace brimhold {

/// The last step of start-up, which the level flow answers by loading the current level.
inline StaticEvent<> OnPrepareFirstLevel;

/// Brings the game up in a running engine and loads its first scene, whose `ApplicationLoader` starts the services.
/// Throws a `ContentError` when the design data or that scene is broken.
void StartGame(std::string_view scene = "Main");

}  // namespace brimhold
