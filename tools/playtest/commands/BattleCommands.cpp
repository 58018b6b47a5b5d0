/*
 * Offers the battle command and the helpers behind it: one reads the word for how cards are
 * picked, the other turns a finished battle into a JSON object.
 */
#include "playtest/commands/BattleCommands.h"

#include "playtest/commands/Commands.h"

namespace brimhold {

namespace {

// 83.4567 becomes 8345.67, then 8346, then 83.46.
double Hundredths(double value) {
    return std::round(value * 100) / 100;
}

}  // namespace

// Words must match exactly, in lower case; Playtest::Run turns the mismatch into the usage line.
Player::Picks PicksNamed(const std::string& word) {
    if (word == "first") return Player::Picks::First;
    if (word == "random") return Player::Picks::Random;
    if (word == "greedy") return Player::Picks::Greedy;
    throw Arguments::Mismatch();
}

Playtest::Json ToJson(const Player::Battle& battle) {
    return {{"level", battle.level},
            {"won", battle.won},
            {"seconds", Hundredths(battle.seconds)},
            {"cards", battle.cards},
            {"buildings", battle.buildings},
            {"wall", Hundredths(battle.wall)},
            {"peakUnits", battle.peakUnits}};
}

void AddBattleCommands(Playtest& playtest) {
    playtest.AddCommand("battle first|random|greedy", [&](const Arguments& arguments) {
        playtest.Print(ToJson(Player(playtest, PicksNamed(arguments.Expect(1).Word(0))).PlayBattle()));
    });
}

}  // namespace brimhold
