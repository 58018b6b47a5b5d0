/*
 * Checks what a finished level pays, how the result window shows it, the reveal of a special
 * reward and the tutorial after the first win. A win leads from the result to a set of cards, of
 * which one is turned, and then on through the footer; a defeat, or a win with no special reward
 * to give, goes straight back to the battle page. Most wins here carry 0 experience, which keeps
 * rolled gold and gems out of the sums.
 */
#include "battle/flow/cards/CardsManager.h"
#include "battle/flow/levels/GameManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "menus/results/BattleRewards.h"
#include "menus/results/RewardItem.h"
#include "support/MenuTest.h"

namespace brimhold {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

class ResultsTest : public MenuTest {
protected:
    /// Wins the level, turns a card and leaves the reveal open.
    void Reveal(int level, const std::string& card = "Card1") {
        FinishLevel(level, true, 0);
        Step();
        Tap("Result/Continue");
        RunFor(1);
        Tap(card + "/Pop/Prize");
        RunFor(0.3f);
    }
    static size_t CellsShown() { return Scenes::FindAll<RewardItem>().size(); }
};

TEST_F(ResultsTest, RewardsGrowWithExperienceAndRoundTiesToEven) {
    // Gold is 6 per point of experience and gems a tenth, with halves going to the even number: 25
    // gives 2.5 and so 2, 35 gives 3.5 and so 4. Gems that come to 0 have no entry, which the -1
    // brings out, while gold keeps an entry of 0.
    const struct {
        int experience, gold, gems;
    } cases[] = {{0, 0, 0}, {4, 24, 0}, {10, 60, 1}, {25, 150, 2}, {35, 210, 4}};
    for (const auto& c : cases) {
        const OrderedMap<int, int> rewards = BattleRewards::RollResources(c.experience);
        EXPECT_EQ(rewards.at(StaticIds::Gold), c.gold);
        EXPECT_EQ(rewards.ValueOr(StaticIds::Gem, -1), c.gems > 0 ? c.gems : -1) << c.experience;
    }

    // It shares its resource with the barracks.
    Upgrades::OpenBuilding(Lodge);
    const OrderedMap<int, int> rewards = BattleRewards::RollResources(100);
    // One building's roll at 100 experience is 17 to 20; banners are rolled for two buildings and
    // add up to 34 to 40.
    EXPECT_THAT(rewards.at(Feather), AllOf(Ge(17), Le(20)));
    EXPECT_THAT(rewards.at(Banner), AllOf(Ge(34), Le(40)));
}

TEST_F(ResultsTest, ADefeatPaysOnceAndRevealsNothing) {
    const int gold = Stock::GetCount(StaticIds::Gold);
    FinishLevel(0, false, 10.9f);
    WindowManager::OpenWindow(WindowType::VictoryDefeatWindow);
    // 10.9 counts as 10, which pays 60. The level was paid for when it finished, so opening the
    // window again adds nothing.
    EXPECT_EQ(Stock::GetCount(StaticIds::Gold), gold + 60);
    EXPECT_EQ(CellsShown(), 4);
    EXPECT_FALSE(Upgrades::IsOpen(Cannon));
    EXPECT_TRUE(The<ShowableComponent>("Banner/Defeat")->IsShow());

    Step();
    Tap("Result/Continue");
    EXPECT_THAT(Shown(), ElementsAre(WindowType::BattleWindow));
}

TEST_F(ResultsTest, ACellTakesTheStyleOfItsResourceOrElseKeepsItsOwn) {
    const Color own = The<Image>("Reward2/Inner")->color;
    FinishLevel(0, false, 10);
    EXPECT_EQ(The<Image>("Reward2/Inner")->color, Color::FromBytes(0x10, 0x20, 0x30)) << "gems";
    EXPECT_EQ(The<Image>("Reward1/Inner")->color, own) << "gold";
    WindowManager::CloseWindow(WindowType::VictoryDefeatWindow);

    // The second cell now holds another resource and must give up the gems' colour.
    FinishLevel(0, false, 0);
    EXPECT_EQ(The<Image>("Reward2/Inner")->color, own) << "a building's resource where the gems were";
}

TEST_F(ResultsTest, EachKindOfSpecialRewardIsGrantedAndRevealed) {
    const int gems = Stock::GetCount(StaticIds::Gem);
    const struct {
        int level;
        const char *card, *name, *kind;
    } cases[] = {{0, "Card1", "Cannon", "Building"},
                 {1, "Card2", "Swing", "Ability"},
                 {2, "Card3", "Haste", "Card"},
                 {3, "Card1", "Gems", "Resource"}};
    for (const auto& c : cases) {
        Reveal(c.level, c.card);
        const std::string front = std::string(c.card) + "/Pop/Prize/Front/";
        EXPECT_EQ(TextOf(front + "Name"), c.name);
        EXPECT_EQ(TextOf(front + "Ribbon/Label"), c.kind);
        EXPECT_EQ(The<Text>(front + "Count")->IsEnabled(), c.level == 3);
        Tap("Footer/Continue");
    }
    EXPECT_TRUE(Upgrades::IsOpen(Cannon));
    EXPECT_THAT(Upgrades::GetLevels(Barracks), ElementsAre(1, 1, 0));
    EXPECT_GT(CardsManager::GetCardLevel(Card), 0);
    // With 0 experience no gems are rolled, so the 30 come from the special reward alone.
    EXPECT_EQ(Stock::GetCount(StaticIds::Gem), gems + 30);
    EXPECT_EQ(TextOf("Card1/Pop/Prize/Front/Count"), "+30");
}

TEST_F(ResultsTest, ASpecialRewardThatIsOwnedOrAbsentIsDropped) {
    Upgrades::SetLevel(Barracks, 1, 2);
    Upgrades::SetLevel(Barracks, 2, 1);
    CardsManager::UnlockCard(Card);
    for (const int level : {1, 2, 4}) {
        FinishLevel(level, true, 0);
        // Gold and the resources of the two open buildings; a special reward would make a fourth
        // cell.
        EXPECT_EQ(CellsShown(), 3) << level;
        Step();
        Tap("Result/Continue");
        EXPECT_THAT(Shown(), ElementsAre(WindowType::BattleWindow)) << level;
    }
}

TEST_F(ResultsTest, OnlyOneCardTurnsAndClosingInMidFlipPutsItBack) {
    const float place = The<Transform>("Cards/Card1")->LocalPosition().x;
    FinishLevel(3, true, 0);
    Step();
    Tap("Result/Continue");
    RunFor(1);
    Tap("Card1/Pop/Prize");
    // No time passes between the two taps, so Card1 is still turning when Card3 is hit.
    TapAt(The<Transform>("Cards/Card3")->Position());
    RunFor(0.3f);
    EXPECT_FALSE(The<ShowableComponent>("Card3/Pop/Prize/Front")->IsShow());
    // Leaves 0.3 seconds into the flip; Card1 must be back in its place at the next reveal.
    Tap("Footer/Continue");
    RunFor(1);

    Reveal(3, "Card2");
    EXPECT_EQ(The<Transform>("Cards/Card1")->LocalPosition().x, place);
}

class TutorialTest : public ResultsTest {
protected:
    void Win(int level) {
        GameManager::OnFinishLevel.Raise(level);
        Reveal(level);
        Tap("Footer/Continue");
    }
    void Follow(const char* step, const char* control) {
        RunFor(0.3f);
        // The step must lie over the control it stands for: the gaps between their lower and their
        // upper corners have to add up to less than 2. The control itself cannot be tapped
        // meanwhile, so the tap on the step has to do its work.
        const Rect lit = The<RectTransform>(step)->WorldRect(), real = The<RectTransform>(control)->WorldRect();
        EXPECT_LT(glm::distance(lit.min, real.min) + glm::distance(lit.max, real.max), 2) << step;
        EXPECT_FALSE(CanTap(control));
        Tap(step);
    }
    void FollowAll() {
        Follow("Step1", "BuildingsTab");
        Follow("Step2", "Content/Card1");
        Follow("Step3", "Slot1/Buy");
    }
};

TEST_F(TutorialTest, LeadsOverTheRealControlsToAFreeLevelAndLeavesAWayBack) {
    Tap("BuildingsTab");
    // Scrolled to the bottom, the list has Card1 away from its usual place, and the second step
    // must still line up with it.
    The<ScrollView>("Content/List")->SetVerticalPosition(0);
    Tap("BattleTab");

    const int gold = Stock::GetCount(StaticIds::Gold);
    Win(0);
    FollowAll();
    EXPECT_EQ(TextOf("Slot1/Stats/Level"), "Lv.2");
    // The win brought 0 gold, so an unchanged count means that the level cost nothing.
    EXPECT_EQ(Stock::GetCount(StaticIds::Gold), gold);

    Tap("ToBattle");
    EXPECT_THAT(Shown(), ElementsAre(WindowType::BattleWindow));
    Win(0);
    EXPECT_FALSE(Scenes::FindObject("Step1"));
}

TEST_F(TutorialTest, NeverLowersALevelThatWasPaidFor) {
    Upgrades::SetLevel(Barracks, 0, 3);
    Win(0);
    FollowAll();
    // The tutorial gives level 2, which must not replace a 3.
    EXPECT_EQ(Upgrades::GetLevel(Barracks, 0), 3);
}

TEST_F(TutorialTest, FollowsOnlyTheFirstLevel) {
    Win(1);
    EXPECT_FALSE(Scenes::FindObject("Step1"));
}

}  // namespace

}  // namespace brimhold
