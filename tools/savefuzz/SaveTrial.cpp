/*
 * Puts a save through the whole game and fails if a fault was counted or the file written on
 * quitting cannot be read. Run lays the save in a scratch folder, starts a game on it and lets
 * Play visit the menus, fight and quit. PlayedSave goes the other way and makes a save by playing,
 * which can then be spoiled.
 */
#include "savefuzz/SaveTrial.h"

#include "engine/base/Faults.h"
#include "engine/platform/Files.h"
#include "playtest/Monkey.h"
#include "playtest/Player.h"
#include "playtest/Playtest.h"
#include "save/backends/SaveFile.h"

namespace brimhold {
namespace {

constexpr int ActionsInMenus = 150;
/// Time for a few cards and the first kills.
constexpr double OpeningSeconds = 20;

// Returning again afterwards gives the next step a known place, wherever the monkey ended up.
void VisitMenus(Playtest& game, Player& player) {
    player.ReturnToMenu();
    Monkey(game, Monkey::Haunt::Menus).Act(ActionsInMenus);
    player.ReturnToMenu();
}

void Play(Playtest& game, SaveTrial::Battle battle) {
    Player player(game, Player::Picks::Random);
    VisitMenus(game, player);
    if (battle == SaveTrial::Battle::Finished) {
        player.PlayBattle();
    } else {
        player.StartBattle();
        player.FightFor(OpeningSeconds);
    }
    game.Run("quit");
}

}  // namespace

void SaveTrial::Run(std::string_view save, std::uint64_t seed, Battle battle) {
    // Declared first, so it is destroyed last, after the game that uses it.
    const DataFolder scratch = DataFolder::Temporary();
    const std::filesystem::path folder = DataFolder::Path() / "Game";
    std::filesystem::create_directory(folder);
    if (const std::error_code error = Files::Append(folder / SaveFile::MainName, save)) throw std::system_error(error);

    Playtest game({.dataFolder = folder, .run = {.seed = seed}});
    Guarded([&] { Play(game, battle); });
    if (Faults::Count() > 0) throw std::runtime_error(Faults::First());
    if (SaveFile(SaveFile::MainName).Read().condition != SaveFile::Condition::Sound)
        throw std::runtime_error("the game cannot read what it saved");
}

std::string SaveTrial::PlayedSave() {
    Playtest game;
    Player player(game);
    player.PlayBattle();
    VisitMenus(game, player);
    game.Run("quit");
    return Files::Read(DataFolder::Path() / SaveFile::MainName).value();
}

}  // namespace brimhold
