/*
 * Plays levels of the shipped campaign from start to end and checks who wins, which level follows
 * and whether a seed repeats a battle exactly. Play starts the level, waits for each card choice
 * and leaves the answer to the function it is given, then returns a summary of the battle.
 * GiveTheWall has to be called before Play, because it acts when the level starts.
 */
#include <gmock/gmock.h>

#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerWall.h"
#include "battle/flow/enemies/EnemyManager.h"
#include "battle/flow/levels/GameManager.h"
#include "battle/flow/levels/LevelLoader.h"
#include "battle/units/stats/Characteristics.h"
#include "battle/units/vitals/Health.h"
#include "engine/base/Faults.h"
#include "engine/ui/pointer/TapTargets.h"
#include "playtest/Playtest.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

constexpr double LongestBattleSeconds = 600;

/// Enough of a battle to tell it from any other.
struct Course {
    bool won = false;
    int choices = 0;
    std::int64_t lastFrame = 0;
    float killedPower = 0;

    // Compares each field exactly, the summed power included, so two runs count as equal just when
    // they agree to the last frame.
    bool operator==(const Course&) const = default;
};

bool IsChoosing() {
    return WindowManager::IsWindowOpen(WindowType::OneOfThreeCardsWindow);
}

void TapFirstCard(Playtest& playtest) {
    playtest.Wait(1);
    const Ref<Transform> window = WindowManager::GetWindow(WindowType::OneOfThreeCardsWindow)->transform;
    for (const auto& target : TapTargets::All()) {
        // Targets outside the card window are skipped, so the tap goes to the first thing in it
        // that can be tapped.
        if (!target.object->transform->IsWithin(window)) continue;
        playtest.Run("tap " + target.object->Path());
        return playtest.Wait(0.5);
    }
    // Returning instead would leave the window open, and the loop in Play would ask for a choice
    // without end.
    throw std::runtime_error("No card can be tapped");
}

// Takes a playtest it does not use, so that it can be passed to Play in place of TapFirstCard.
void DeclineCards(Playtest&) {
    WindowManager::CloseWindow(WindowType::OneOfThreeCardsWindow);
}

/// Plays the current level of the shipped campaign to its end.
Course Play(Playtest& playtest, void (*choose)(Playtest&)) {
    const auto isLoaded = [] {
        return LevelLoader::IsLevelReady() && !WindowManager::IsWindowOpen(WindowType::LoadingWindow);
    };
    EXPECT_TRUE(playtest.WaitUntil(isLoaded, 30));
    WindowManager::CloseAllWindows();
    WindowManager::HideMainWindowsMenu();
    GameManager::OnTap();
    EXPECT_EQ(playtest.State()["battle"], true);

    Course course;
    const auto needsPlayer = [&] {
        // The sum is stored at each check while the battle runs, so the course keeps the last
        // value from before its end.
        if (InGameManager::IsGameNow()) course.killedPower = EnemyManager::KilledUnitsSumPower();
        return IsChoosing() || !InGameManager::IsGameNow();
    };
    // Ends when the battle is over or a wait runs out. The time limit counts anew for each stretch
    // between two choices.
    for (; playtest.WaitUntil(needsPlayer, LongestBattleSeconds) && IsChoosing(); ++course.choices) choose(playtest);
    course.won = GameManager::GetLevelResult().value().IsComplete;
    course.lastFrame = Time::Frame();

    playtest.Wait(2);
    EXPECT_EQ(playtest.State()["battle"], false);
    EXPECT_EQ(playtest.State()["paused"], false);
    EXPECT_EQ(Faults::Count(), 0) << Faults::First();
    return course;
}

/// Decides the coming battles, whatever the campaign's balance is.
void GiveTheWall(float health) {
    // The handler runs at each level start, so one call also covers the second level played with
    // the same playtest.
    InGameManager::OnStartLevel.Add([health] {
        Health& wall = *InGameManager::PlayerWall()->health;
        wall.Characteristics()->AddBoost("Test", {{CharacteristicIds::MaxHealth, health}});
        // ChangeHealth takes a difference, so from 500 to 100000 it adds 99500. When 1 is asked
        // for it takes health away instead, and the wall falls at the first real blow.
        wall.ChangeHealth(health - wall.CurrentHealth());
    });
}

TEST(WholeBattle, BuildingsAndCardsClearOneLevelAfterTheOther) {
    Playtest playtest;
    GiveTheWall(1e5f);
    // Levels count from 0, so winning the first moves the campaign to 1 and winning the next to 2.
    for (const int nextLevel : {1, 2}) {
        const Course course = Play(playtest, TapFirstCard);
        EXPECT_TRUE(course.won);
        EXPECT_GE(course.choices, 3);
        EXPECT_EQ(playtest.State()["level"], nextLevel);
    }
}

TEST(WholeBattle, AWallWithoutBuildingsFalls) {
    Playtest playtest;
    GiveTheWall(1);
    EXPECT_FALSE(Play(playtest, DeclineCards).won);
    EXPECT_EQ(playtest.State()["level"], 0);
}

TEST(WholeBattle, TheSeedDecidesTheBattle) {
    const auto play = [](std::uint64_t seed) {
        // Each run gets a playtest of its own, so nothing but the seed can tell the battles apart.
        Playtest playtest({.run = {.seed = seed}});
        return Play(playtest, TapFirstCard);
    };
    const Course first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

}  // namespace
}  // namespace brimhold
