#pragma once

#include <vector>

#include "playtest/Finger.h"

namespace brimhold {

class OneOfThreeCardItem;

/// Plays the game through taps alone. It reads the game only to decide where to tap, and throws when it is stuck.
class Player : public Tracked {
public:
    enum class Picks {
        First,
        Random,
        Greedy,  ///< The building of highest power, else the card of highest level, else the first.
    };

    struct Battle {
        int level = 0;
        bool won = false;
        /// In game time.
        double seconds = 0;
        /// How many were picked, new buildings included.
        int cards = 0;
        std::vector<int> buildings;
        /// The fraction of its health that was left.
        float wall = 0;
        int peakUnits = 0;
    };

    static constexpr std::string_view StartButton = "BattleWindow/Start";

    explicit Player(Playtest& playtest, Picks picks = Picks::First);

    /// From the main menu through one battle, its result and whatever follows it, back to the main menu.
    Battle PlayBattle();
    /// Only the fight: it ends with the result window open.
    Battle Fight();
    void StartBattle();
    /// Picks cards until the battle ends or this much game time has passed.
    void FightFor(double seconds);
    /// Waits out the loading window, finishes a battle that runs, and taps through all that covers the start button.
    void ReturnToMenu();

private:
    void FinishBattle();
    void NoteOutcome();
    void PickCard();
    Ref<OneOfThreeCardItem> Choose(const std::vector<Ref<OneOfThreeCardItem>>& cards);

    Playtest& playtest;
    Finger finger;
    Picks picks;
    RandomGenerator random;
    Battle battle;
};

}  // namespace brimhold
