/*
 * Turns keys, touches and button operations into calls on the battle's managers. Each frame it
 * refreshes the watched values, then reads the level-up keys, which count only during a game, and
 * then the keys for speed, closing the card window and killing the enemies. The operations skip
 * the card window: they draw cards and level one up directly. Building indices here are positions
 * in the manager's `Buildings` list.
 */
#include "devtools/drivers/BuildingTest.h"

#include "battle/flow/InGameLevelManager.h"
#include "battle/flow/InGameManager.h"
#include "battle/flow/buildings/InGameBuilding.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "battle/flow/cards/InGameCardsManager.h"
#include "battle/flow/enemies/EnemyManager.h"
#include "battle/flow/enemies/EnemySpawner.h"
#include "core/PauseManager.h"
#include "engine/platform/Input.h"
#include "engine/scene/Operation.h"
#include "engine/scene/Scenes.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

constexpr Key BuildingKeys[] = {Key::Digit1, Key::Digit2, Key::Digit3};
constexpr int SpeedFingers = 5;
constexpr float FastTimeScale = 3;

}  // namespace

ENGINE_REGISTER(BuildingTest)
ENGINE_OPERATIONS(BuildingTest, CreateBuilding, Show3XForMainAndPickBuilding, Show3XForBuildingAndPickOne)

void BuildingTest::OnStart() {
    manager = Scenes::Find<InGameBuildingManager>();
    InGameLevelManager::OnAddExperience.Add(this, &BuildingTest::OnAddExperience);
}

// The spawner is checked for null before each use, so the other keys work without one.
void BuildingTest::OnUpdate() {
    currentLevel = InGameLevelManager::CurrentMainLevel();
    const Ref<EnemySpawner> spawner = EnemyManager::Spawner();
    if (spawner && spawner->IsWorkNow) currentGameTime += Time::Delta();

    if (InGameManager::IsGameNow()) ReadLevelUpKeys();
    ReadSpeedInput();
    if (Input::WasPressed(Key::X)) WindowManager::CloseWindow(WindowType::OneOfThreeCardsWindow);
    if (Input::WasPressed(Key::K) && spawner) spawner->KillAll();
}

void BuildingTest::ReadLevelUpKeys() {
    for (int index = 0; index < CountOf(BuildingKeys); ++index) {
        if (Input::WasPressed(BuildingKeys[index])) LevelUpBuilding(index);
    }
    if (Input::WasPressed(Key::Digit4)) InGameManager::OnMainGetLevel(false);
}

// With one building standing, index 0 levels it up, index 1 equals the count and asks for a new
// building, and index 2 does nothing.
void BuildingTest::LevelUpBuilding(int index) {
    if (HasIndex(manager->Buildings, index)) {
        InGameManager::OnBuildingGetLevel(manager->Buildings[index]);
    } else if (index == CountOf(manager->Buildings)) {
        InGameManager::OnMainGetLevel(true);
    }
}

void BuildingTest::ReadSpeedInput() {
    const int fingers = Input::TouchCount();
    // One touch switches the speed once. The flag holds until the last finger lifts, so going from
    // five fingers to four and back to five is no new touch. It is updated before the pause check,
    // so that a touch begun in a pause is used up there and does not switch the speed when the
    // pause ends.
    const bool isNewTouch = fingers == SpeedFingers && !isSpeedTouchHeld;
    isSpeedTouchHeld = isNewTouch || (isSpeedTouchHeld && fingers > 0);
    // A time scale set during a pause would let the battle run on under the cards.
    if (PauseManager::IsPause()) return;
    // Any scale other than 1 goes back to 1, not only the fast one.
    if (isNewTouch || Input::WasPressed(Key::S)) Time::SetScale(Time::Scale() == 1 ? FastTimeScale : 1);
}

void BuildingTest::CreateBuilding() {
    if (InGameManager::IsGameNow()) manager->CreateNewBuilding(createBuildingId);
}

void BuildingTest::Show3XForMainAndPickBuilding() {
    if (!InGameManager::IsGameNow()) return;
    const auto cards = InGameCardsManager::Get3MainCards(InGameManager::MainHolderUniqueId(), true, true);
    const auto building = std::ranges::find_if(cards, &InGameCardData::IsCreateBuildingCard);
    // A draw without a building card changes nothing.
    if (building != cards.end()) InGameCardsManager::LevelUpCard(*building);
}

void BuildingTest::Show3XForBuildingAndPickOne() {
    if (!InGameManager::IsGameNow() || !HasIndex(manager->Buildings, testBuildingIndex)) return;
    const auto cards = InGameCardsManager::Get3BuildingCards(manager->Buildings[testBuildingIndex]->HolderUniqueId);
    if (cards.empty()) return;
    // Held by value, so the fields read below do not hang on the drawn list.
    const InGameCardData card = Random::Pick(cards);
    InGameCardsManager::LevelUpCard(card);
    // A card that belongs to an ability is filed under the ability's id, any other under its
    // holder's.
    const std::string& owner = card.AbilityUniqueId.empty() ? card.HolderUniqueId : card.AbilityUniqueId;
    // `card` was drawn before the level-up, so a card drawn at level 2 is recorded as 3.
    cardLevels[fmt::format("{}_{}", owner, card.CardId)] = card.Level + 1;
}

}  // namespace brimhold
