/*
 * Parses the command line and plays the game in a window. Each launch starts from a fresh random
 * seed.
 */
#include <random>

#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argumentCount, char** arguments) {
    using namespace brimhold;

    LaunchOptions options{.run = {.seed = std::random_device()()}};
    CommandLine commandLine("brimhold", "Brimhold: hold the wall with a die that fires your buildings.", options);
    commandLine.ShowFailuresInABox("Brimhold");
    return commandLine.Run(argumentCount, arguments, [&] {
        // Settled after parsing, so that a folder given in the options wins over the default.
        if (options.dataFolder.empty()) options.dataFolder = engine::DataFolder::DefaultPath("Brimhold");
        Game(options, Game::Display::Window).Play();
    });
}
