/*
 * Checks the main menu's level track, its tabs and back buttons, and the resource bar. Tests set
 * the level or the stock, move between windows by taps or through the window manager, and read
 * labels, icons and the list of shown windows. Short runs between taps let the windows finish
 * changing before the next control is used.
 */
#include "battle/flow/levels/LevelsManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "menus/buildings/BuildingUpgradesWindow.h"
#include "support/MenuTest.h"

namespace brimhold {

namespace {

using testing::ElementsAre;

class MainMenuTest : public MenuTest {
protected:
    void OpenAtLevel(int level) {
        LevelsManager::SetLevel(level);
        WindowManager::OpenWindow(WindowType::BattleWindow);
        RunFor(0.2f);
    }
};

TEST_F(MainMenuTest, TheTrackShowsHowFarThePlayerHasComeInEachLocation) {
    // Levels count from 0 and run on through the locations: five in the first, three in the
    // second, so level 6 is area 2 of 3. The fill is the areas passed over the area count less
    // one, 1/2 for level 6, and 0 where a location has a single area.
    const struct {
        int level;
        const char *title, *area;
        float filled;
        size_t icons;
    } cases[] = {{2, "1. Field", "Area 3/5", 0.5f, 5},
                 {7, "2. Hill", "Area 3/3", 1, 3},
                 {8, "3. Peak", "Area 1/1", 0, 1},
                 {6, "2. Hill", "Area 2/3", 0.5f, 3}};
    for (const auto& c : cases) {
        OpenAtLevel(c.level);
        EXPECT_EQ(TextOf("Battle/Title"), c.title);
        EXPECT_EQ(TextOf("Levels/Area"), c.area);
        EXPECT_FLOAT_EQ(The<Slider>("Levels/Track")->Value(), c.filled) << c.level;
        EXPECT_EQ(Scenes::FindObject("Levels/Icons")->GetAllInChildren<Image>().size(), c.icons) << c.level;
    }
    // These lines rely on the last case, level 6, still being on show: first area won, second
    // current, third ahead.
    EXPECT_EQ(The<Image>("Icons/Level1")->sprite.Name(), "Menus/LevelWon");
    EXPECT_EQ(The<Image>("Icons/Level2")->sprite.Name(), "Menus/LevelCurrent");
    EXPECT_EQ(The<Image>("Icons/Level3")->sprite.Name(), "Menus/LevelAhead");
    EXPECT_FLOAT_EQ(The<Transform>("Icons/Level3")->Position().x,
                    The<RectTransform>("Levels/Track")->WorldRect().max.x);
}

TEST_F(MainMenuTest, TheBarsLeadToEveryPageAndBack) {
    int openings = 0;
    WindowManager::OnOpenWindow.Add([&] { ++openings; });
    Tap("BattleTab");
    // The battle page is already on show, so its selected tab opens nothing.
    EXPECT_EQ(openings, 0);

    Tap("BuildingsTab");
    EXPECT_THAT(Shown(), ElementsAre(WindowType::BuildingsWindow));
    Tap("Card1/Face");
    RunFor(0.3f);
    EXPECT_FALSE(CanTap("BattleTab"));
    Tap("Ways/Back");
    RunFor(0.3f);
    EXPECT_THAT(Shown(), ElementsAre(WindowType::BuildingsWindow));

    Tap("Card1/Face");
    RunFor(0.3f);
    Tap("ToBattle");
    RunFor(0.3f);
    EXPECT_THAT(Shown(), ElementsAre(WindowType::BattleWindow));
    EXPECT_TRUE(CanTap("BuildingsTab"));
}

TEST_F(MainMenuTest, BackToBattleOpensTheBattleWindowEvenWhenItsTabIsSelected) {
    // Opened directly, so the battle tab stays selected, and a tap on a selected tab opens
    // nothing. The button must work regardless.
    WindowManager::GetWindow<BuildingUpgradesWindow>()->OpenWindowData(Barracks);
    RunFor(0.3f);
    Tap("ToBattle");
    EXPECT_THAT(Shown(), ElementsAre(WindowType::BattleWindow));
}

TEST_F(MainMenuTest, TheResourceBarFollowsTheStockAndTheBuildingOnShow) {
    Stock::Add(StaticIds::Gold, 1250 - Stock::GetCount(StaticIds::Gold));
    EXPECT_EQ(TextOf("Counters/Gold/Label"), "1.2K");
    EXPECT_FALSE(Scenes::FindObject("Counters/Extra"));

    Tap("BuildingsTab");
    Tap("Card2/Face");
    Stock::Add(Feather, 40 - Stock::GetCount(Feather));
    WindowManager::UpdateResourceBar();
    ASSERT_TRUE(Scenes::FindObject("Counters/Extra"));
    EXPECT_EQ(TextOf("Counters/Extra/Label"), "40");

    WindowManager::CloseWindow(WindowType::BuildingUpgradesWindow);
    Stock::Take(StaticIds::Gold, 1000);
    EXPECT_FALSE(Scenes::FindObject("Counters/Extra"));
    // Taking gold does not redraw the label; it keeps the old count until the next window opens
    // and shows 1250 - 1000 = 250.
    EXPECT_EQ(TextOf("Counters/Gold/Label"), "1.2K");
    WindowManager::OpenWindow(WindowType::BattleWindow);
    EXPECT_EQ(TextOf("Counters/Gold/Label"), "250");
}

}  // namespace

}  // namespace brimhold
