#pragma once

#include <string>

#include "battle/flow/levels/LevelConfig.h"

namespace brimhold {

class CardsUnitModificators;
class DiceManager;
class InGameBuilding;
class InGameBuildingManager;
class InGameBuildingPlaceManger;
class PlayerUnitSpawner;
class PlayerWall;
struct LevelResult;

/// Runs one battle: it sets up the battle's services, turns level-ups into card choices, and ends the battle when the
/// last enemy or the wall falls. Each level scene holds one, which only says where the level's parameters come from.
class InGameManager : public Component {
public:
    static inline StaticEvent<> OnStartLevel;
    /// Raised when the result is there and paid, and the level scene is about to go.
    static inline StaticEvent<> OnFinishLevel;

    /// Sets up and starts the battle in the loaded level scene.
    static void Initialization();

    /// From the end of the set-up until the battle ends.
    static bool IsGameNow();
    static void SetIsGameNow(bool isGameNow);

    // What the last set-up found in the level scene. They go empty with that scene.
    static Ref<brimhold::InGameBuildingManager>& InGameBuildingManager();
    static Ref<brimhold::InGameBuildingPlaceManger>& InGameBuildingPlaceManger();
    static Ref<brimhold::DiceManager>& DiceManager();
    static Ref<brimhold::PlayerUnitSpawner>& PlayerUnitSpawner();
    static Ref<brimhold::PlayerWall>& PlayerWall();

    // Each set-up makes these anew.
    static const brimhold::LevelConfig& LevelConfig();
    static CardsUnitModificators& CardsModificators();
    /// The holder of the main cards, whose experience brings the level-ups.
    static const std::string& MainHolderUniqueId();

    // Both open a card choice, unless no card is left to offer.
    static void OnMainGetLevel(bool forceCreateBuilding = false);
    static void OnBuildingGetLevel(Ref<InGameBuilding> building);

    static void OnKillAllEnemies() { FinishGame(); }
    static void OnDestroyWall() { FinishGame(); }
    /// Does nothing unless a battle runs.
    static void FinishGame();
    /// For developers: ends the battle as a win with the full reward.
    static void FakeWin();
    /// Fills in whether the battle was won and what it earned.
    static void SetResult(LevelResult& result);

private:
    static void SetLevelConfig();
    static void SetUpPlayerSide();
    static void AddMainHolder();
    static void OnGainLevel();

    /// Plays `testLevelConfig` whatever the current level is.
    bool useTestConfig = true;
    brimhold::LevelConfig testLevelConfig{.AvailableEnemies = {306, 314, 315}, .AllUnitsPower = 300};

    ENGINE_COMPONENT(InGameManager, Component, (useTestConfig, testLevelConfig))
};

}  // namespace brimhold
