#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brimhold {

/// Tries a save file on the whole game, in a data folder that is thrown away.
class SaveTrial {
public:
    enum class Battle { Begun, Finished };

    /// The game must start on `save`, bear a monkey in its windows, fight, and write a sound file as it quits.
    /// Throws at a fault or a dead end.
    static void Run(std::string_view save, std::uint64_t seed, Battle battle);

    /// The file of a player who has fought a battle and looked round the menus.
    static std::string PlayedSave();
};

}  // namespace brimhold
