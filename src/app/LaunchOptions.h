#pragma once

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Screen.h"

namespace brimhold {

/// How to start the game.
struct LaunchOptions {
    /// Empty for a folder that is thrown away afterwards.
    std::filesystem::path dataFolder;
    engine::PixelSize windowSize = engine::Screen::DefaultWindowSize;
    std::string scene = "Main";
    engine::EngineSettings run{.seed = 1};
};

}  // namespace brimhold
