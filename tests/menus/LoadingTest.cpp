/*
 * Checks when the loading window fills, closes and reports its end. The fixture listens for the
 * end of loading, shows the window and fetches it from the window manager; tests then let time run
 * and finish the loading by a call or by an operation's answer.
 */
#include "battle/flow/levels/GameManager.h"
#include "battle/flow/levels/LevelsManager.h"
#include "menus/loading/LoadingWindow.h"
#include "support/WindowTest.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

namespace {

class LoadingTest : public WindowTest {
protected:
    LoadingTest() {
        GameManager::OnEndLoadingGameAction.Add([this] { ++endings; });
        Show("/Loading: {from: Windows/Loading}");
        WindowManager::Initialization();
        window = WindowManager::GetWindow<LoadingWindow>();
    }
    static std::string Percent() { return The<Text>("Bar/Label")->text; }

    Ref<LoadingWindow> window;
    int endings = 0;
};

TEST_F(LoadingTest, HurriesToTheEndAndClosesWhenTheGameIsReady) {
    EXPECT_EQ(Percent(), "0%");
    RunFor(4);
    EXPECT_EQ(Percent(), "36%");
    // Asking it to close speeds the bar up instead of hiding the window at once. The bar is seen
    // full first, and no end of loading is raised on this path.
    window->CloseWindowData();
    RunFor(0.95f);
    EXPECT_EQ(Percent(), "100%");
    EXPECT_TRUE(window->IsShow());
    RunFor(20);
    EXPECT_FALSE(window->IsShow());
    EXPECT_EQ(endings, 0);
}

TEST_F(LoadingTest, StaysOpenWhenTheBarIsFullFirst) {
    RunFor(21);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(window->IsShow());
}

TEST_F(LoadingTest, ShowsBeginnersAPictureOfTheirOwn) {
    // The picture changes between levels 5 and 6.
    for (const auto& [level, picture] : {std::pair{5, "Menus/LoadingMorning"}, {6, "Menus/LoadingDusk"}}) {
        LevelsManager::SetLevel(level);
        WindowManager::OpenWindow(WindowType::LoadingWindow);
        EXPECT_EQ(The<Image>("Picture")->sprite.Name(), picture);
    }
}

TEST_F(LoadingTest, WaitsForAnOperationButNotForAMissingOne) {
    // With no operation to wait for, the window is not left open.
    window->OpenWindowData({}, 5);
    EXPECT_FALSE(window->IsShow());

    bool done = false;
    window->OpenWindowData([&] { return done; }, 1);
    RunFor(7);
    EXPECT_TRUE(window->IsShow());
    done = true;
    RunFor(3);
    EXPECT_FALSE(window->IsShow());
}

}  // namespace

}  // namespace brimhold
