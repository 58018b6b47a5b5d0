#pragma once

namespace engine {

/// Whether this run is a developer's: keys reach the game, and content marked `developer` is loaded.
class DeveloperMode {
public:
    static bool IsOn();
    static void Set(bool on);
};

}  // namespace engine
