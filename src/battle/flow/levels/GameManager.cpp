/*
 * Drives the cycle of loading a level, starting its battle and recording its result. PrepareLevel
 * restores the saved record once and has the level loaded; OnTap starts the battle when the scene
 * is ready; FinishLevel builds the result, announces it and loads the next scene. The run's state
 * is shared by these steps, and listeners depend on the order in which the events are raised.
 */
#include "battle/flow/levels/GameManager.h"

#include "battle/flow/InGameManager.h"
#include "battle/flow/levels/LevelLoader.h"
#include "battle/flow/levels/LevelsManager.h"
#include "core/ApplicationLoader.h"
#include "core/DelegateExtensions.h"
#include "core/PauseManager.h"
#include "core/UnixTime.h"
#include "data/FixGameRun.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "save/SaveLoadDataManager.h"
#include "services/graphics/FPSDisplay.h"

namespace brimhold {
namespace {

struct State {
    bool isGameStarted = false;
    BonusLevelType bonusLevelType = BonusLevelType::None;
    std::optional<LevelResult> levelResult;
    double levelStartTime = 0;
    bool isLoaded = false;
    bool isSecondSceneLoad = false;
};
PerRun<State> state;

// LevelExperience, IsComplete and NextLevelBonus stay at their defaults here, and the record
// passes through InGameManager::SetResult before it is returned.
LevelResult BuildResult() {
    const FPSDisplay::Figures fps = FPSDisplay::GetFPS();
    LevelResult result{
        .Version = std::string(Application::Version()),
        .Level = LevelsManager::CurrentLevel(),
        .LevelTime = TruncateToInt(UnixTime::TimeSeconds() - state->levelStartTime),
        .LevelName = LevelsManager::GetMainSceneName(),
        .LevelNameIndex = LevelsManager::GetLevelNameIndex(),
        .FPS_avg = fps.avg,
        .FPS_perc1 = fps.perc1,
        .FPS_perc5 = fps.perc5,
    };
    InGameManager::SetResult(result);
    return result;
}

}  // namespace

void GameManager::PrepareLevel() {
    // Once per run, because LoadSave also registers the handler that writes the record.
    if (!std::exchange(state->isLoaded, true)) LoadSave();
    OnBeforeSceneLoad.Raise(LevelsManager::CurrentLevel());
    Initialize();
}

void GameManager::Initialize() {
    if (!FixGameRun::IsFIxGameRun()) LevelLoader::LoadLevel();
    PauseManager::Unpause();
}

void GameManager::OnTap() {
    if (state->isGameStarted) return;
    // An early tap is remembered by subscribing OnTap itself, and AddUnique makes several taps
    // count as one.
    if (!LevelLoader::IsLevelReady()) return LevelLoader::OnLevelLoaded.AddUnique(&OnTap);
    // Without the removal, the next level to load would start its battle without a tap.
    LevelLoader::OnLevelLoaded.Remove(&OnTap);

    FPSDisplay::StartWriteFPS();
    const int level = LevelsManager::CurrentLevel();
    state->levelStartTime = UnixTime::TimeSeconds();
    InGameManager::Initialization();
    OnStartLevel.Raise(level);
    // Set last, so listeners of OnStartLevel still see IsGameStarted as false.
    state->isGameStarted = true;
}

void GameManager::FinishLevel() {
    state->isGameStarted = false;
    OnFinishLevel.Raise(LevelsManager::CurrentLevel());

    // The old record is replaced only after OnFinishLevel, and the reference points into the
    // state, so it stays valid for both events below.
    const LevelResult& result = state->levelResult.emplace(BuildResult());
    OnLevelResultReady.Raise(result);
    // Whatever goes wrong in a window, the progress must be saved and the next level loaded.
    DelegateExtensions::SafeInvoke(OnShowLevelResult, result);
    // LoadLevel raises the save event before it swaps scenes, which writes the new record as well
    // as any progress made by the listeners above.
    LevelLoader::LoadLevel();
}

void GameManager::LoadScene(int worldId) {
    const std::string scene = fmt::format("Level{}", worldId);
    if (!Scenes::Exists(scene)) return Log::Error("There is no scene {}", scene);

    // The first call of a run skips saving; later ones save before their scenes are unloaded.
    if (std::exchange(state->isSecondSceneLoad, true)) ApplicationLoader::CallSaveEvent();
    PauseManager::Pause();
    for (const std::string& loaded : Scenes::LoadedNames()) Scenes::Unload(loaded);
    // Initialize runs once the scene is there and ends the pause begun above.
    Scenes::Load(scene, &Initialize);
}

bool GameManager::IsGameStarted() {
    return state->isGameStarted;
}

const std::optional<LevelResult>& GameManager::GetLevelResult() {
    return state->levelResult;
}

BonusLevelType GameManager::BonusLevelType() {
    return state->bonusLevelType;
}

void GameManager::SetBonusLevelType(brimhold::BonusLevelType type) {
    state->bonusLevelType = type;
}

void GameManager::LoadSave() {
    ApplicationLoader::SaveEvent.Add(&Save);
    auto stored = SaveLoadDataManager::Load<std::optional<LevelResult>>(LevelResult::SaveKey);
    // The record must come from the level just before the current one: at level 5 a record of
    // level 4 is kept, while one of level 5, which did not lead onward, is dropped.
    if (stored && stored->Version == Application::Version() && stored->Level == LevelsManager::CurrentLevel() - 1) {
        state->levelResult = std::move(stored);
    }
}

void GameManager::Save() {
    SaveLoadDataManager::Save(LevelResult::SaveKey, state->levelResult);
}

}  // namespace brimhold
