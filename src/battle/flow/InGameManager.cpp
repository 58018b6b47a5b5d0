/*
 * Drives a battle from set-up to result. `Initialization` picks the level's parameters, finds the
 * scene's managers, starts both sides, opens the first card choice and only then marks the battle
 * as running. Level-ups come in through `OnGainLevel` and go out as an offer of main cards or of
 * cards for a random building. `FinishGame` ends the battle once, whichever side falls first. All
 * of it works on one per-run `state`, whose references belong to the current level scene.
 */
#include "battle/flow/InGameManager.h"

#include "battle/flow/InGameLevelManager.h"
#include "battle/flow/army/PlayerPowerCalculator.h"
#include "battle/flow/army/PlayerUnitSpawner.h"
#include "battle/flow/army/PlayerWall.h"
#include "battle/flow/buildings/InGameBuilding.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "battle/flow/buildings/InGameBuildingPlaceManger.h"
#include "battle/flow/cards/CardsEffectManager.h"
#include "battle/flow/cards/CardsManagerData.h"
#include "battle/flow/cards/CardsUnitModificators.h"
#include "battle/flow/cards/InGameCardsManager.h"
#include "battle/flow/cards/OneOfThreeCardsWindow.h"
#include "battle/flow/dice/DiceManager.h"
#include "battle/flow/enemies/EnemyManager.h"
#include "battle/flow/enemies/EnemyPowerCalculator.h"
#include "battle/flow/levels/GameManager.h"
#include "battle/flow/levels/LevelConfigGenerator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "services/sound/SoundManager.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

constexpr int UnlockedBuildPlaces = 3;
/// A level scene may look at itself through a camera of this name until the battle begins.
constexpr std::string_view WaitingCameraName = "Main Camera (1)";

// `isFakeWin` is set only while `FakeWin` runs; it tells `SetResult` to skip the real outcome.
struct State {
    bool isGameNow = false;
    bool isFakeWin = false;
    LevelConfig levelConfig;
    CardsUnitModificators cardsModificators;
    std::string mainHolderUniqueId;

    Ref<InGameBuildingManager> buildingManager;
    Ref<InGameBuildingPlaceManger> placeManager;
    Ref<DiceManager> diceManager;
    Ref<PlayerUnitSpawner> unitSpawner;
    Ref<PlayerWall> wall;
};
PerRun<State> state;

void DisableWaitingCamera() {
    for (const Ref<Camera>& camera : Scenes::FindAll<Camera>()) {
        if (camera->object->name == WaitingCameraName) return camera->SetEnabled(false);
    }
}

LevelUpType CurrentLevelUpType() {
    return InGameLevelManager::GetLevelUpType(InGameLevelManager::CurrentMainLevel());
}

// Takes either the main cards alone or a building with its cards, and passes them on to the
// matching `OpenWindowData`.
template <class... Choice>
void OpenCardWindow(const Choice&... choice) {
    const auto window = WindowManager::GetWindow<OneOfThreeCardsWindow>();
    if (!window) return Log::Error("There is no window to offer cards in");
    window->OpenWindowData(choice...);
}

/// One blast can bring a level-up and the end of the battle. Closing the choice also unpauses the game.
void DropCardChoice() {
    if (WindowManager::IsWindowOpen(WindowType::OneOfThreeCardsWindow)) {
        WindowManager::CloseWindow(WindowType::OneOfThreeCardsWindow);
    }
}

}  // namespace

ENGINE_REGISTER(InGameManager)

void InGameManager::Initialization() {
    DisableWaitingCamera();
    SoundManager::PlaySound("StartGame", {.startPosition = 0.8f});
    SoundManager::PlayMusic("BrimholdMusicFirstHalf");

    // The order from here on matters. The power calculators come after the player's side and
    // `EnemyManager`, because `PlayerPowerCalculator` at once reads the level config, the die, the
    // buildings and the enemy spawner.
    SetLevelConfig();
    InGameCardsManager::Initialization();
    CardsEffectManager::Initialization();
    SetUpPlayerSide();
    AddMainHolder();

    EnemyManager::Initialization();
    Scenes::Find<PlayerPowerCalculator>()->Initialization();
    Scenes::Find<EnemyPowerCalculator>()->Initialization();
    EnemyManager::StartSpawn();

    // The main level is 0 here, so this offers new buildings only.
    OnMainGetLevel();
    state->diceManager->StartMainDice();
    // Set late, so that level-ups and `FinishGame` have no effect during the set-up, but before
    // the event, whose listeners already see a running battle.
    state->isGameNow = true;
    OnStartLevel.Raise();
}

void InGameManager::SetLevelConfig() {
    const Ref<InGameManager> scene = Scenes::Find<InGameManager>();
    state->levelConfig = scene->useTestConfig ? scene->testLevelConfig : LevelConfigGenerator::GetLevelConfig();
}

void InGameManager::SetUpPlayerSide() {
    // The qualified names are needed: inside this class the accessors of the same name hide the
    // types.
    state->buildingManager = Scenes::Find<brimhold::InGameBuildingManager>();
    state->placeManager = Scenes::Find<brimhold::InGameBuildingPlaceManger>();
    state->diceManager = Scenes::Find<brimhold::DiceManager>();
    state->cardsModificators = {};
    // The places come first, since the building manager is handed them.
    state->placeManager->Initialization(UnlockedBuildPlaces);
    state->buildingManager->Initialization(state->placeManager);

    state->unitSpawner = Scenes::Find<brimhold::PlayerUnitSpawner>();
    state->unitSpawner->Initialization();
    state->wall = Scenes::Find<brimhold::PlayerWall>();
}

void InGameManager::AddMainHolder() {
    state->mainHolderUniqueId = InGameCardsManager::AddMainCards(CardsManagerData::Get().BuildingCard);
    // Added uniquely, as this runs for every battle; a second entry would open two choices for one
    // level.
    InGameLevelManager::OnGainLevel.AddUnique(&OnGainLevel);
    InGameLevelManager::Initialization();
    // Has to follow `Initialization`, which clears the holders. Without this entry the main holder
    // would gain no experience and no levels.
    InGameLevelManager::AddHolder(state->mainHolderUniqueId);
}

void InGameManager::OnGainLevel() {
    if (!state->isGameNow) return;
    if (CurrentLevelUpType() != LevelUpType::BuildingLevel) return OnMainGetLevel();

    // A copy, so that the shuffle leaves the manager's own order alone. The first building in the
    // random order that still has cards gets the choice; if none has, the level passes without
    // one.
    auto buildings = state->buildingManager->Buildings;
    Random::Shuffle(buildings);
    for (const Ref<InGameBuilding>& building : buildings) {
        const auto cards = InGameCardsManager::Get3BuildingCards(building->HolderUniqueId);
        if (!cards.empty()) return OpenCardWindow(building, cards);
    }
}

void InGameManager::OnMainGetLevel(bool forceCreateBuilding) {
    using enum LevelUpType;
    const LevelUpType type = CurrentLevelUpType();
    // Level 0 offers buildings, level 2 main cards, level 4 both. Forcing adds buildings to
    // whatever the level allows, so at level 1 it offers buildings alone.
    const bool withBuildings = forceCreateBuilding || type == MainOnlyBuildings || type == MainAll;
    const bool withMainCards = type == MainWithoutBuildings || type == MainAll;
    const auto cards = InGameCardsManager::Get3MainCards(state->mainHolderUniqueId, withBuildings, withMainCards);
    if (!cards.empty()) OpenCardWindow(cards);
}

void InGameManager::OnBuildingGetLevel(Ref<InGameBuilding> building) {
    const auto cards = InGameCardsManager::Get3BuildingCards(building->HolderUniqueId);
    if (!cards.empty()) OpenCardWindow(building, cards);
}

void InGameManager::FinishGame() {
    // Clears the flag before anything else, so a second call, say when the wall and the last enemy
    // fall together, returns here and the level is finished only once.
    if (!std::exchange(state->isGameNow, false)) return;
    DropCardChoice();
    state->diceManager->Cleanup();
    GameManager::FinishLevel();
    OnFinishLevel.Raise();

    // Reads the result after `FinishLevel`, which has to come first for the sound to match this
    // battle.
    SoundManager::PlaySound(GameManager::GetLevelResult()->IsComplete ? "Victory" : "Defeat");
    SoundManager::PlayRandomMusic();
}

void InGameManager::FakeWin() {
    // The flag stands just for this call, so the result has to be filled in before `FinishGame`
    // returns. If no battle runs, nothing happens.
    state->isFakeWin = true;
    FinishGame();
    state->isFakeWin = false;
}

void InGameManager::SetResult(LevelResult& result) {
    if (state->isFakeWin) {
        // Picks the level config afresh, replacing the one in `state`, and pays its whole reward
        // whatever was killed.
        SetLevelConfig();
        result.IsComplete = true;
        result.LevelExperience = state->levelConfig.ExperienceReward;
        return;
    }
    // Both conditions must hold: if the wall falls in the same moment as the last enemy, the
    // battle is lost.
    result.IsComplete = EnemyManager::IsAllEnemiesKilled() && state->wall->CurrentHealth() > 0;
    // Paid by the power of the killed units, in defeat as well.
    result.LevelExperience = state->levelConfig.ExperienceFor(EnemyManager::KilledUnitsSumPower());
}

bool InGameManager::IsGameNow() {
    return state->isGameNow;
}

void InGameManager::SetIsGameNow(bool isGameNow) {
    state->isGameNow = isGameNow;
}

Ref<InGameBuildingManager>& InGameManager::InGameBuildingManager() {
    return state->buildingManager;
}

Ref<InGameBuildingPlaceManger>& InGameManager::InGameBuildingPlaceManger() {
    return state->placeManager;
}

Ref<DiceManager>& InGameManager::DiceManager() {
    return state->diceManager;
}

Ref<PlayerUnitSpawner>& InGameManager::PlayerUnitSpawner() {
    return state->unitSpawner;
}

Ref<PlayerWall>& InGameManager::PlayerWall() {
    return state->wall;
}

const LevelConfig& InGameManager::LevelConfig() {
    return state->levelConfig;
}

CardsUnitModificators& InGameManager::CardsModificators() {
    return state->cardsModificators;
}

const std::string& InGameManager::MainHolderUniqueId() {
    return state->mainHolderUniqueId;
}

}  // namespace brimhold
