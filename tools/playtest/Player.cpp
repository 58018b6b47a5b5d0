/*
 * Plays battles by tapping and fills one shared `battle` record on the way. StartBattle clears the
 * record, FightFor steps the game and answers card windows, NoteOutcome adds the wall and the
 * buildings when the game reports a finished level, and Fight adds the time and the result.
 * ReturnToMenu frames each round by tapping known buttons until the start button can be reached.
 * Waits have a limit and throw past it, so a stuck screen ends the run with a reason.
 */
#include "playtest/Player.h"

#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerWall.h"
#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "battle/flow/buildings/InGameBuilding.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "battle/flow/cards/CardChoiceWindow.h"
#include "battle/flow/cards/OneOfThreeCardItem.h"
#include "battle/flow/levels/GameManager.h"
#include "battle/flow/levels/LevelsManager.h"
#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/vitals/Health.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/pointer/TapTargets.h"
#include "playtest/Playtest.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

namespace {

constexpr double LongestBattle = 15 * 60;
/// How long a screen may take to do what a tap asked of it.
constexpr double Patience = 30;
/// Long enough for whatever pops in to be there.
constexpr double LookSeconds = 0.8;

/// The buttons that lead towards the main menu, the most direct first.
constexpr std::string_view WaysOn[] = {"Continue", "Collect", "Prize", "Step1",    "Step2",
                                       "Step3",    "Cancel",  "Close", "ToBattle", "BattleTab"};

// The wall is a battle unit too and is left out, as are units that are dead but still in the
// scene.
int UnitsAlive() {
    int count = 0;
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        // Most objects are the interface's, and this runs every frame.
        if (root->Get<Canvas>()) continue;
        for (const Ref<BattleUnitBase>& unit : root->GetAllInChildren<BattleUnitBase>())
            count += !unit->object->Get<PlayerWall>() && !unit->object->Get<Health>()->IsDeath();
    }
    return count;
}

bool IsChoosing() {
    return WindowManager::IsWindowOpen(WindowType::OneOfThreeCardsWindow);
}

// The list must match exactly: another window shown beside the battle window means there is still
// something to close.
bool IsAtMenu() {
    return WindowManager::ShownWindows() == std::vector{WindowType::BattleWindow} &&
           Finger::Reachable(Player::StartButton);
}

/// Any building outranks any card.
std::pair<bool, int> Appeal(Ref<OneOfThreeCardItem> item) {
    // Pairs compare by their first half, so {true, 3} beats {false, 9}; the numbers only decide
    // between two of a kind.
    const InGameCardData& card = *item->CardData();
    if (card.IsCreateBuildingCard) return {true, BuildingsUpgradeSaveManager::GetBuildingMainPower(card.BuildingId)};
    return {false, card.Level};
}

}  // namespace

Player::Player(Playtest& playtest, Picks picks)
    // Seeded from a copy of the run's generator, so that the way of picking does not change what is offered.
    : playtest(playtest), finger(playtest), picks(picks), random(RandomGenerator(Random::Generator()).Next()) {
    GameManager::OnFinishLevel.Add(this, &Player::NoteOutcome);
}

Player::Battle Player::PlayBattle() {
    const Battle fought = Fight();
    ReturnToMenu();
    return fought;
}

Player::Battle Player::Fight() {
    StartBattle();
    // Taken once the battle runs, so that menus and loading do not count.
    const double start = Time::Now();
    FinishBattle();
    battle.seconds = Time::Now() - start;
    battle.won = GameManager::GetLevelResult()->IsComplete;
    return battle;
}

void Player::StartBattle() {
    ReturnToMenu();
    // Cleared only after ReturnToMenu, which may play out an earlier battle and write its cards
    // and outcome here.
    battle = {};
    battle.level = LevelsManager::CurrentLevel();
    finger.Tap(StartButton);
    if (!playtest.WaitUntil(&InGameManager::IsGameNow, Patience)) throw std::runtime_error("the battle did not start");
}

void Player::ReturnToMenu() {
    if (InGameManager::IsGameNow()) FinishBattle();
    // The wait adds up over the whole way and no tap resets it: 38 looks of 0.8 seconds make 30.4,
    // and the next round throws.
    for (double waited = 0; !IsAtMenu(); waited += LookSeconds) {
        if (waited > Patience)
            throw std::runtime_error("found no way back to the main menu from " + playtest.State()["windows"].dump());
        const auto way = std::ranges::find_if(WaysOn, [](auto name) { return bool(Finger::Reachable(name)); });
        if (way != std::end(WaysOn)) finger.Tap(*way);
        playtest.Wait(LookSeconds);
    }
}

void Player::FinishBattle() {
    FightFor(LongestBattle);
    if (InGameManager::IsGameNow()) throw std::runtime_error("the battle has not ended after 15 minutes");
}

void Player::FightFor(double seconds) {
    const double gameLimit = Time::Now() + seconds;
    // Card choices take real time only.
    const double realLimit = Time::RealNow() + seconds + LongestBattle;
    // The game clock may stand still, so the real limit ends a battle that never resumes. For 900
    // seconds of game time it allows 1800 of real time.
    while (InGameManager::IsGameNow() && Time::Now() < gameLimit) {
        if (Time::RealNow() > realLimit) throw std::runtime_error("the battle stays paused");
        battle.peakUnits = std::max(battle.peakUnits, UnitsAlive());
        if (IsChoosing()) PickCard();
        playtest.Step();
    }
}

// Appends one id per building, so two with the same id give two entries, and a record that was not
// cleared would keep its old ones.
void Player::NoteOutcome() {
    const Ref<Health> wall = InGameManager::PlayerWall()->health;
    battle.wall = Clamp01(wall->CurrentHealth() / wall->MaxHealth());
    for (const Ref<InGameBuilding>& building : InGameBuildingManager::BuildingsOnField())
        battle.buildings.push_back(building->BuildingId);
}

void Player::PickCard() {
    playtest.Wait(LookSeconds);
    if (!IsChoosing()) return;

    auto cards = WindowManager::GetWindow<CardChoiceWindow>(WindowType::OneOfThreeCardsWindow)->CardItems();
    // Hidden items must be gone before Choose sees the list, or it could pick one that cannot be
    // tapped.
    std::erase_if(cards, [](auto card) { return !card->object->IsActive(); });
    if (cards.empty()) throw std::runtime_error("the card window offers nothing");
    finger.Tap(Choose(cards)->object->GetInChildren<Button>()->object);
    ++battle.cards;
    if (!playtest.WaitUntil([] { return !IsChoosing(); }, Patience)) throw std::runtime_error("no card was taken");
}

// Needs at least one card, which PickCard has checked. Among equals max_element keeps the first,
// so the appeals {false, 2}, {true, 5}, {true, 5} give the second card.
Ref<OneOfThreeCardItem> Player::Choose(const std::vector<Ref<OneOfThreeCardItem>>& cards) {
    if (picks == Picks::Random) return cards[random.Range(0, CountOf(cards))];
    return picks == Picks::Greedy ? *std::ranges::max_element(cards, {}, &Appeal) : cards.front();
}

}  // namespace brimhold
