#pragma once

#include <memory>

#include "app/LaunchOptions.h"
#include "engine/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Window.h"

namespace brimhold {

/// One launch of the whole game, the same for a player, the test driver and the tests. Destroying it saves nothing:
/// that is what `Application::Quit` is for.
class Game {
public:
    enum class Display { Window, None };

    /// Throws, with one line for the player, when the game cannot start.
    Game(const LaunchOptions& options, Display display);

    /// The main loop of a game that has a window. Returns when the player has quit.
    void Play();

    void Step(float seconds) { run.Step(seconds); }
    /// Draws the present frame, off screen when there is no window.
    engine::Bitmap Screenshot();

private:
    engine::DataFolder folder;
    // Before the run, whose GL objects must go while their context still exists.
    std::unique_ptr<engine::Window> window;
    engine::Engine run;
};

}  // namespace brimhold
