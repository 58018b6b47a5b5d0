/*
 * Reads the battle HUD as a player would, through its bars and labels, and compares it with what
 * was done to the wall, the enemies and the experience. Most tests run on a launched level, where
 * damage and kills happen at once but the bars glide, so some time is run before reading them.
 * Several go on into a second battle to see what is reset and what is kept. One small test needs
 * only the engine and checks a single health pip.
 */
#include "battle/flow/InGameLevelManager.h"
#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerUnitSpawner.h"
#include "battle/flow/hud/HUDComponent.h"
#include "battle/flow/hud/HealthPanelItem.h"
#include "battle/flow/levels/GameManager.h"
#include "battle/units/combat/SpawnedUnit.h"
#include "battle/units/stats/Characteristics.h"
#include "battle/units/vitals/Health.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/upgrades/UpgradesManager.h"
#include "support/LevelTest.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

class HudTest : public LevelTest {
protected:
    HudTest() { Launch(); }

    // Paths start at SafeArea, so ".." reaches the HUD element above it.
    static Ref<SceneObject> Part(std::string_view path) {
        return HUDComponent::Instance()->transform->Find("SafeArea")->Find(path)->object;
    }
    static float Bar(std::string_view path) { return Part(path)->Get<Slider>()->Value(); }
    static std::string Label(std::string_view path) { return Part(path)->GetInChildren<Text>()->text; }
};

TEST_F(HudTest, ItAppearsWhenTheLoadingWindowCloses) {
    const Ref<CanvasGroup> group = Part("..")->Get<CanvasGroup>();
    StartQuietBattle();
    RunFor(0.5f);
    // The battle has already run for half a second, so it is the closing of the loading window,
    // not the start, that brings the HUD in.
    EXPECT_EQ(group->alpha, 0);
    WindowManager::OnCloseWindow.Raise(WindowType::LoadingWindow);
    RunFor(0.5f);
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(HudTest, ItFollowsTheBattleAndStartsTheNextAfresh) {
    StartQuietBattle();
    Wall().ChangeHealth(-250.5f);
    Kill(AddEnemy(Runt, 120));
    InGameManager::PlayerUnitSpawner()->SpawnUnit(Guard, {});
    Kill(InGameManager::PlayerUnitSpawner()->SpawnedUnits()[0]->health);
    RunFor(0.2f);
    // The wall has 1000 - 250.5 = 749.5 health left, which the bar shows out of 100 as 74.95.
    EXPECT_FLOAT_EQ(Bar("WallHealth"), 74.95f);
    EXPECT_EQ(Label("WallHealth"), "749.5");
    // Power of 120 out of 300 is gone, so 180 / 300 = 0.6 remains.
    EXPECT_FLOAT_EQ(Bar("Enemies"), 0.6f);
    // The count reaches 2 after one enemy and one of the player's own Guards have died.
    EXPECT_EQ(Label("Kills"), "2");
    EXPECT_EQ(Label("Experience"), "2");

    Kill(&Wall());
    // The lost level is replaced by a fresh one in this step, and the next battle needs it.
    Step();
    StartQuietBattle();
    RunFor(0.2f);
    EXPECT_EQ(Bar("WallHealth"), 100);
    EXPECT_EQ(Label("WallHealth"), "1000");
    EXPECT_EQ(Bar("Enemies"), 1);
    EXPECT_EQ(Label("Kills"), "0");
    // Unlike the wall, the enemies and the kills, this label keeps its value in the next battle.
    EXPECT_EQ(Label("Experience"), "2");
}

TEST_F(HudTest, TheEnemyBarRefillsOnlyOnceTheFirstChoiceIsMadeAndEasesOut) {
    StartQuietBattle();
    Kill(AddEnemy(Runt, 120));
    RunFor(0.2f);
    ASSERT_FLOAT_EQ(Bar("Enemies"), 0.6f);

    Kill(&Wall());
    Step();
    // The tap starts the battle with a card choice open, and until it is made the bar has to keep
    // the value of the last battle.
    GameManager::OnTap();
    ASSERT_TRUE(IsChoosing());
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Bar("Enemies"), 0.6f);
    DeclineCards();
    RunFor(0.05f);
    // The way from 0.6 to 1 takes 0.1 s, so a steady glide would be halfway, at 0.8, after 0.05 s.
    // A higher value shows the quick start of an ease-out.
    EXPECT_GT(Bar("Enemies"), 0.85f) << "eased out, where a linear glide would be at 0.8";
    RunFor(0.1f);
    EXPECT_EQ(Bar("Enemies"), 1);
}

TEST_F(HudTest, AQuickChoiceEmptiesTheExperienceBarForGood) {
    StartQuietBattle();
    // With 100 needed, the Scholar's experience fills a quarter of the bar. The shadow jumps there
    // at once, while the fill is still halfway, at 0.125.
    InGameLevelManager::MainNeedExperience()[0] = 100;
    Kill(AddEnemy(Scholar));
    RunFor(0.5f);
    EXPECT_EQ(Bar("Experience/Shadow"), 0.25f);
    EXPECT_NEAR(Bar("Experience/Fill"), 0.125f, 0.01f);

    // The level is gained and the choice made while the fill is still gliding. If that glide kept
    // running, it would raise the emptied bar again.
    InGameManager::OnMainGetLevel();
    DeclineCards();
    RunFor(1);
    EXPECT_EQ(Bar("Experience/Fill"), 0);
    EXPECT_EQ(Label("Experience"), "3");
}

using HealthPipTest = EngineTest;

TEST_F(HealthPipTest, ItPopsOutAndInAndTheLastRequestWins) {
    const Ref<SceneObject> pip =
        Spawn("{RectTransform: {}, Image: {}, CanvasGroup: {}, HealthPanelItem: {frontImage: ., canvasGroupImage: .}}");
    const Ref<HealthPanelItem> item = pip->Get<HealthPanelItem>();
    // Waits for any animation to end. The scale must be back at 1 in both states, since hiding is
    // done through the image and the alpha and must not leave the pip shrunken.
    const auto expectShown = [&](bool shown) {
        RunFor(1);
        EXPECT_EQ(pip->Get<Image>()->IsEnabled(), shown);
        EXPECT_EQ(pip->Get<CanvasGroup>()->alpha, shown ? 1 : 0);
        EXPECT_NEAR(pip->transform->LocalScale().x, 1, 1e-5f);
    };
    item->UpdateItem(false, true);
    expectShown(false);
    item->UpdateItem(true, true);
    expectShown(true);

    item->UpdateItem(false, true);
    // The hiding is interrupted partway. Its end must not switch the image off after the newer
    // request to show it.
    RunFor(0.4f);
    item->UpdateItem(true, false);
    expectShown(true);
}

TEST_F(HudTest, ABattleThatWaitedForItsLevelShowsTheWallWithItsUpgrades) {
    // The upgrade is bought before the first battle, so the wall's maximum is above the plain
    // 1000.
    UpgradesManager::UpgradeToNextLevel(CharacteristicIds::MaxHealth);
    StartQuietBattle();
    const float upgraded = Wall().MaxHealth();
    ASSERT_GT(upgraded, 1000);

    Kill(&Wall());
    // The tap comes while the next level is still to be loaded. The two steps load it and start
    // the waiting battle, whose wall and label must already include the upgrade.
    GameManager::OnTap();
    Step(2);
    ASSERT_TRUE(InGameManager::IsGameNow());
    EXPECT_EQ(Wall().CurrentHealth(), upgraded);
    EXPECT_EQ(Label("WallHealth"), fmt::format("{}", upgraded));
}

}  // namespace
}  // namespace brimhold
