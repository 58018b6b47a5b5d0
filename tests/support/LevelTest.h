#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "support/EngineTest.h"

namespace brimhold {

class EnemySpawner;
class Health;

/// The whole game, but with a level whose numbers no designer will change: its wall has 1000 health and does not shoot,
/// and its units are those below.
class LevelTest : public EngineTest {
protected:
    // Enemies that walk at speed 2, so their power is a fifth of their health. Only the scholar gives experience.
    static constexpr int Runt = 9101;     ///< Power 4.
    static constexpr int Brute = 9102;    ///< Power 12.
    static constexpr int Scholar = 9103;  ///< Power 4, and 25 experience.
    /// The player's unit: 40 health, and 6 damage at attack speed 1.5.
    static constexpr int Guard = 9104;

    /// Starts the game and waits for the level. `level` overrides parts of the level's template, in YAML flow style.
    void Launch(std::string_view levelConfig = "", std::string_view level = "");
    /// Starts the battle and declines its first card, so that no building stands.
    void StartBattle();
    /// The same, with the spawner switched off.
    void StartQuietBattle();
    static bool IsChoosing();
    static void DeclineCards();

    static EnemySpawner& Spawner();
    static Health& Wall();
    /// An enemy that can be hurt at once, and that counts as `price` of the budget.
    static Ref<Health> AddEnemy(int id, float price = 1);
    static void Kill(Ref<Health> health);
};

}  // namespace brimhold
