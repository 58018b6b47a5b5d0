#pragma once

#include <optional>

#include "battle/flow/levels/LevelResult.h"

namespace brimhold {

enum class BonusLevelType { None, Speed };

/// The road from level to level: it has the level's scene loaded, starts the battle at the player's tap, records how it
/// ended, and has the scene loaded afresh.
class GameManager {
public:
    /// The game has a single world.
    static constexpr int WorldId = 0;

    static inline StaticEvent<> OnEndLoadingGameAction;
    // These four carry the level's number.
    static inline StaticEvent<int> OnBeforeSceneLoad;
    static inline StaticEvent<int> OnPrepareLevel;
    static inline StaticEvent<int> OnStartLevel;
    /// Raised while `GetLevelResult` still gives the previous record.
    static inline StaticEvent<int> OnFinishLevel;
    static inline StaticEvent<const LevelResult&> OnLevelResultReady;
    /// Raised once the level counter has moved on. app/ answers with the result window, which pays the rewards before
    /// the game is saved.
    static inline StaticEvent<const LevelResult&> OnShowLevelResult;

    static void PrepareLevel();
    /// Starts the battle: at once, or as soon as the level has loaded. It is ignored while one runs.
    static void OnTap();
    /// Only for `InGameManager`, which decides when a battle is over.
    static void FinishLevel();
    static void OnEndLoadingGame() { OnEndLoadingGameAction.Raise(); }

    /// Swaps all loaded scenes for those of another world, paused until it is there.
    static void LoadScene(int worldId);

    /// From the start of a battle until `FinishLevel`.
    static bool IsGameStarted();
    /// The last finished level of this run, or from the last run the win that led to the current level.
    static const std::optional<LevelResult>& GetLevelResult();
    static brimhold::BonusLevelType BonusLevelType();
    static void SetBonusLevelType(brimhold::BonusLevelType type);

private:
    static void Initialize();
    static void LoadSave();
    static void Save();
};

}  // namespace brimhold
