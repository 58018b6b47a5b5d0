/*
 * Checks the stack of open windows and what follows it: open and close events, fades, the pause,
 * the resource bar and the strip of spendable resources. The fixture builds a scene with one
 * window for each of several kinds and then initializes the manager, which has to happen again
 * whenever a test adds windows. Its subscribers write each reported kind into `opened` or
 * `closed`. Tests read the stack itself by emptying it through `TakeStack`, so that comes last
 * among a test's steps on the stack.
 */
#include "ui/windows/WindowManager.h"

#include "app/Bindings.h"
#include "core/PauseManager.h"
#include "core/WorldManager.h"
#include "services/locales/LocalesManager.h"
#include "services/stock/Stock.h"
#include "support/WindowTest.h"
#include "ui/resources/WindowsNeedResourcePanel.h"
#include "ui/windows/IMenuBar.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The smallest window the manager can handle: opening and closing go straight to the fade of its
// `ShowableComponent`, and calls for new texts are counted.
class PlainWindow : public WindowBase {
public:
    // Stays 0 through the fixture's set-up, so a test can expect exactly 1 after one change of
    // language.
    int translations = 0;

    void OpenWindow() override { Show(); }
    void CloseWindow() override { Hide(); }
    void InitializationLocales() override { ++translations; }

    ENGINE_COMPONENT(PlainWindow, WindowBase, ())
};

// Adds nothing but a class of its own, which lets tests tell a search by class from a search by
// kind.
class SpecialWindow : public PlainWindow {
    ENGINE_COMPONENT(SpecialWindow, PlainWindow, ())
};

// Stands in for the resource bar and draws nothing. `UpdateResources` is written down as "reset"
// and `RefreshCounts` as "refresh", so the list shows whether the manager had the bar rebuilt or
// just its numbers renewed.
class RecordingBar : public Component, public IResourceBar {
public:
    std::vector<std::string> calls;

    void Show() override { calls.emplace_back("show"); }
    void Hide() override { calls.emplace_back("hide"); }
    void UpdateResources() override { calls.emplace_back("reset"); }
    void RefreshCounts() override { calls.emplace_back("refresh"); }

    ENGINE_COMPONENT(RecordingBar, Component, ())
};

ENGINE_REGISTER(PlainWindow)
ENGINE_REGISTER(SpecialWindow)
ENGINE_REGISTER(RecordingBar)

constexpr auto Battle = WindowType::BattleWindow;
constexpr auto Building = WindowType::BuildingUpgradesWindow;
constexpr auto Inventory = WindowType::InventoryWindow;
constexpr auto Item = WindowType::InventoryItemInfoWindow;
constexpr auto Shop = WindowType::ShopWindow;
constexpr auto Loading = WindowType::LoadingWindow;

// Gives each test the same scene, an initialized manager and empty records of events.
class WindowManagerTest : public WindowTest {
protected:
    WindowManagerTest() {
        AddEntities("{25: {Sprite: Resources/Gold}, 1016: {Sprite: Resources/Gem}}");
        Show(R"(
/OpenShop:
  from: Kit/Button
  OpenWindowButton: {windowType: ShopWindow, needClosePrev: true, needPuase: true}
/Battle: {from: Widgets/Showable, PlainWindow: {windowType: BattleWindow}}
/Building: {from: Widgets/Showable, PlainWindow: {windowType: BuildingUpgradesWindow}}
/Inventory: {from: Widgets/Showable, PlainWindow: {windowType: InventoryWindow}}
/Item: {from: Windows/Modal, PlainWindow: {windowType: InventoryItemInfoWindow, closeButton: Frame/Close}}
/Shop: {from: Windows/Page, SpecialWindow: {windowType: ShopWindow, closeButton: Close}}
/Bar: {RecordingBar: {}}
/Strip: {from: Widgets/ResourceStrip}
)");
        // Has to follow `Show`, because the manager can only take in windows that are already in
        // the scene.
        WindowManager::Initialization();
        WindowManager::OnOpenWindow.Add([this](WindowType kind) { opened.push_back(kind); });
        WindowManager::OnCloseWindow.Add([this](WindowType kind) { closed.push_back(kind); });
    }

    // Opens the kinds from left to right, so the last one ends up on top.
    static void Open(std::initializer_list<WindowType> kinds) {
        for (const WindowType kind : kinds) WindowManager::OpenWindow(kind);
    }
    // Asks whether a window is open before touching the current one, and gives `None` for an empty
    // stack.
    static WindowType Top() {
        return WindowManager::IsSomeWindowOpen() ? WindowManager::GetCurrentWindow()->GetWindowType()
                                                 : WindowType::None;
    }
    /// Empties the stack, which tells what it held.
    std::vector<WindowType> TakeStack() {
        // Drops the events recorded so far, so the result holds just those of `CloseAllWindows`.
        // They come from the bottom up: opening Battle, Inventory and Item gives them back in that
        // order.
        closed.clear();
        WindowManager::CloseAllWindows();
        return closed;
    }

    std::vector<WindowType> opened;
    std::vector<WindowType> closed;
};

TEST_F(WindowManagerTest, TheTopWindowIsNotPushedTwiceButALowerOneIs) {
    // The second Battle is reported as opened but not stacked, since Battle is already on top. The
    // last one is stacked, because Shop lies between: Battle, Shop, Battle.
    Open({Battle, Battle, Shop, Battle});
    EXPECT_THAT(opened, ElementsAre(Battle, Battle, Shop, Battle));

    // Of two entries of one kind the lower is removed, which leaves Shop with Battle above it.
    WindowManager::CloseWindow(Battle);
    // Item has a window in the scene but is not open. Closing it is still reported and leaves the
    // stack as it was.
    WindowManager::CloseWindow(Item);
    EXPECT_THAT(closed, ElementsAre(Battle, Item));
    EXPECT_THAT(TakeStack(), ElementsAre(Shop, Battle));
}

TEST_F(WindowManagerTest, SubscribersSeeTheStackWithoutTheWindow) {
    std::vector<WindowType> tops;
    // Opening is announced before the window is pushed and closing after it is removed. Battle
    // therefore sees an empty stack, Shop sees Battle when it opens, and Battle again when it
    // closes.
    WindowManager::OnOpenWindow.Add([&] { tops.push_back(Top()); });
    WindowManager::OnCloseWindow.Add([&] { tops.push_back(Top()); });
    Open({Battle, Shop});
    WindowManager::CloseWindow(Shop);
    EXPECT_THAT(tops, ElementsAre(WindowType::None, Battle, Battle));
}

TEST_F(WindowManagerTest, ClosingAllLetsOnlyTheTopWindowFade) {
    Open({Battle, Inventory, Item});
    // Lets the windows fade in completely, so that an alpha of 1 further down means a fade out
    // that has not yet advanced.
    RunFor(0.3f);
    EXPECT_THAT(WindowManager::ShownWindows(), ElementsAre(Battle, Item, Inventory));

    EXPECT_THAT(TakeStack(), ElementsAre(Battle, Inventory, Item));
    // No frame has run since the closing. A window beneath the top one vanishes at once, whereas
    // the top one is still fully drawn and about to fade, though it no longer counts as shown.
    EXPECT_EQ(The<CanvasGroup>("Inventory")->alpha, 0);
    EXPECT_EQ(The<CanvasGroup>("Item")->alpha, 1);
    EXPECT_THAT(WindowManager::ShownWindows(), IsEmpty());
}

TEST_F(WindowManagerTest, BackReopensThePreviousWindowUntilThereIsNone) {
    Open({Battle, Shop});
    // Closes Shop and opens Battle again, which raises the open event a second time without
    // stacking Battle twice.
    WindowManager::OpenPrevWindow();
    EXPECT_EQ(Top(), Battle);
    WindowManager::OpenPrevWindow();
    // The call before closed the last window, so this one finds an empty stack and raises no
    // event.
    WindowManager::OpenPrevWindow();
    EXPECT_THAT(opened, ElementsAre(Battle, Shop, Battle));
    EXPECT_THAT(closed, ElementsAre(Shop, Battle));
}

TEST_F(WindowManagerTest, AKindWithoutAWindowIsLoggedAndChangesNothing) {
    // The scene has no window of this kind, nor of the one closed next. Each call logs one error
    // and raises no event, unlike closing a window that exists but is not open.
    Open({Battle, WindowType::MapWindow});
    WindowManager::CloseWindow(WindowType::MergeWindow);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_THAT(opened, ElementsAre(Battle));
    EXPECT_THAT(closed, IsEmpty());
    EXPECT_THAT(TakeStack(), ElementsAre(Battle));
}

TEST_F(WindowManagerTest, WindowsAreFoundByClassAndHearOfANewLanguage) {
    EXPECT_EQ(WindowManager::GetWindow<SpecialWindow>(), The<SpecialWindow>("Shop"));
    // The search goes by exact class: all windows here derive from `WindowBase`, yet none is found
    // under it.
    EXPECT_FALSE(WindowManager::GetWindow<WindowBase>());
    // Battle exists but is a `PlainWindow`, so class and kind together match nothing.
    EXPECT_FALSE(WindowManager::GetWindow<SpecialWindow>(Battle));

    LocalesManager::OnChangeLanguage.Raise();
    EXPECT_EQ(WindowManager::GetWindow<PlainWindow>(Battle)->translations, 1);
}

TEST_F(WindowManagerTest, TheLoadingWindowOpensAtStartUpAndTheWorldHearsItClose) {
    BindWindows();
    int heard = 0;
    WorldManager::OnLoadingWindowClosed.Add([&] { ++heard; });
    Show("/Loading: {from: Widgets/Showable, PlainWindow: {windowType: LoadingWindow}}");
    // The second initialization finds the new loading window and opens it unasked, so it lies
    // beneath Battle although the test opened Battle alone.
    WindowManager::Initialization();
    Open({Battle});
    EXPECT_THAT(TakeStack(), ElementsAre(Loading, Battle));
    // Two windows were closed, but only the loading window's closing is passed on to the world.
    EXPECT_EQ(heard, 1);
}

TEST_F(WindowManagerTest, AButtonOpensItsWindowAndPausesUntilItCloses) {
    Tap("OpenShop");
    // The pause comes from the button's own setting in the fixture's scene, and opening Shop
    // through `Open` would not involve that button.
    EXPECT_TRUE(PauseManager::IsPause());
    RunFor(0.3f);
    EXPECT_EQ(The<CanvasGroup>("Shop")->alpha, 1);

    Tap("Shop/Close");
    EXPECT_THAT(closed, ElementsAre(Shop));
    // The pause ends with the closing itself, without waiting for the fade.
    EXPECT_FALSE(PauseManager::IsPause());
}

TEST_F(WindowManagerTest, ABlockedWindowIgnoresTapsAndShieldsWhatLiesBeneath) {
    const Ref<WindowBase> item = WindowManager::GetWindow(Item);
    // The button lies under the item window. Its position is stored so that taps can be aimed at
    // it while it is covered.
    const Vec2 beneath = The<Transform>("OpenShop")->Position();
    Open({Item});
    // A blocked window still catches the pointer: the first tap does not get through to the
    // button, and the second does not close the window.
    item->Block();
    TapAt(beneath);
    TapAt(The<Transform>("Item/Frame/Close")->Position());
    EXPECT_THAT(opened, ElementsAre(Item));
    EXPECT_THAT(closed, IsEmpty());

    // Showing ends the block, though the window never went away.
    Open({Item});
    Tap("Item/Frame/Close");
    EXPECT_THAT(closed, ElementsAre(Item));

    // The window is closed by now. Blocking and unblocking it must leave no shield behind, so the
    // tap reaches the button and opens Shop.
    item->Block();
    item->UnBlock();
    TapAt(beneath);
    EXPECT_EQ(Top(), Shop);
}

TEST_F(WindowManagerTest, TheResourceBarKeepsItsListWhileABuildingIsOnShow) {
    WindowManager::HideMainWindowsMenu();
    WindowManager::ShowMainWindowsMenu();
    // With no window open the bar is reset. Once Building is on top the same call only refreshes
    // the counts, and opening Building adds no call of its own.
    WindowManager::UpdateResourceBar();
    Open({Building});
    WindowManager::UpdateResourceBar();
    EXPECT_THAT(The<RecordingBar>("Bar")->calls, ElementsAre("hide", "show", "reset", "refresh"));
}

TEST_F(WindowManagerTest, TheStripShowsWhatTheTopWindowSpends) {
    const auto strip = WindowsNeedResourcePanel::Instance();
    const auto isShown = [] { return The<ShowableComponent>("Strip")->IsShow(); };
    // Inventory spends nothing, so the strip stays hidden.
    Open({Inventory});
    EXPECT_FALSE(isShown());

    Open({Item, Shop});
    // Shop is on top, so its resources count and not those of Item beneath. They fill the cells in
    // their listed order, Gem before Gold.
    EXPECT_EQ(strip->GetItem(StaticIds::Gem), The<NeedResourceItem>("Cells/First"));
    EXPECT_EQ(strip->GetItem(StaticIds::Gold), The<NeedResourceItem>("Cells/Second"));
    EXPECT_EQ(The<RectTransform>("Strip/Back")->Width(), 600);

    // Item comes to the top again. It needs Gold alone, so the strip stays but loses its Gem and
    // its second cell.
    WindowManager::CloseWindow(Shop);
    EXPECT_TRUE(isShown());
    EXPECT_FALSE(strip->GetItem(StaticIds::Gem));
    EXPECT_FALSE(Scenes::FindObject("Cells/Second"));

    WindowManager::CloseWindow(Item);
    EXPECT_FALSE(isShown());
}

TEST_F(WindowManagerTest, TheStripHasARowOnlyForTheWindowsThatSpend) {
    using namespace StaticIds;
    // The expected resources for each kind, in the order in which they fill the cells from the
    // first on.
    const struct {
        WindowType kind;
        std::vector<int> shown;
    } rows[] = {{WindowType::PersonageUpgradeWindow, {Gold, Wood, Crystal}},
                {WindowType::InventoryItemInfoWindow, {Gold}},
                {WindowType::WeaponsWindow, {Gold, WeaponBlueprint}},
                {WindowType::FortuneWheelWindow, {Wood, Crystal, Ticket}},
                {WindowType::PlayerClassUpgradeWindow,
                 {CommonUpgradeToken, RareUpgradeToken, MythicUpgradeToken, LegendaryUpgradeToken}},
                {WindowType::PlayerSpellCraftWindow, {CraftScroll}},
                {WindowType::ShopWindow, {Gem, Gold}}};
    std::string windows;
    for (const auto& row : rows) {
        // The fixture's scene already has windows of these two kinds.
        if (row.kind == Item || row.kind == Shop) continue;
        // Doubled braces come out as single ones, and `{0}` is used twice: as the object's name
        // and as its window type.
        windows +=
            fmt::format("/{0}: {{from: Widgets/Showable, PlainWindow: {{windowType: {0}}}}}\n", EnumName(row.kind));
    }
    Show(windows + "/Offer: {from: Widgets/Showable, PlainWindow: {windowType: ShopOfferWindow}}");
    // Makes the manager take in the windows just added.
    WindowManager::Initialization();
    const auto strip = WindowsNeedResourcePanel::Instance();
    const char* cells[] = {"Cells/First", "Cells/Second", "Cells/Third", "Cells/Fourth"};

    std::vector<WindowType> withRows;
    // Walks the kinds by number from 0 to `LabUpgradeWindow`. A kind declared after that one would
    // go unchecked here.
    for (int kind = 0; kind <= static_cast<int>(WindowType::LabUpgradeWindow); ++kind) {
        if (strip->NeedShowPanel(static_cast<WindowType>(kind))) withRows.push_back(static_cast<WindowType>(kind));
    }
    // Compares the count only; the loop below checks what each row holds. Together they catch a
    // kind that gains a row unexpectedly.
    EXPECT_EQ(withRows.size(), std::size(rows));
    for (const auto& row : rows) {
        Open({row.kind});
        for (int cell = 0; cell < CountOf(row.shown); ++cell) {
            EXPECT_EQ(strip->GetItem(row.shown[cell]), The<NeedResourceItem>(cells[cell])) << EnumName(row.kind);
        }
        // Four cells need the narrower spacing, while one to three keep 37.
        EXPECT_EQ(The<RowLayout>("Strip/Back/Cells")->spacing, row.shown.size() == 4 ? 22.6f : 37);
    }

    // The last row left the strip showing for Shop. This kind has a window but no row, so the
    // strip has to go.
    Open({WindowType::ShopOfferWindow});
    RunFor(0.3f);
    EXPECT_FALSE(The<ShowableComponent>("Strip")->IsShow());
}

TEST_F(WindowManagerTest, TheStripFollowsTheStockThroughOneSubscriptionAndLeadsToTheShop) {
    Stock::Initialization();
    // Other parts listen to the stock too, so the test compares against their number instead of
    // expecting 1.
    const auto othersListening = Stock::OnAddResource.Snapshot().size();
    // Opening the same window repeatedly must not stack up subscriptions, or one change of stock
    // would be handled several times.
    Open({Shop, Shop, Shop});
    EXPECT_EQ(Stock::OnAddResource.Snapshot().size(), othersListening + 1);

    // Brings Gold to exactly 1500, which the label shortens to 1.5K.
    Stock::Add(StaticIds::Gold, 1500 - Stock::GetCount(StaticIds::Gold));
    RunFor(0.2f);
    EXPECT_EQ(The<Text>("Second/Label")->text, "1.5K");
    // Caught in the middle of its animation: the cell whose stock changed is enlarged and its
    // neighbour is not.
    EXPECT_GT(The<Transform>("Cells/Second")->LocalScale().x, 1);
    EXPECT_EQ(The<Transform>("Cells/First")->LocalScale().x, 1);

    int wanted = 0;
    NeedResourceItem::OnOpenShop.Add([&](int id) { wanted = id; });
    // A tapped cell passes on its own resource id, and the first cell of Shop holds Gem.
    Tap("Cells/First");
    EXPECT_EQ(wanted, StaticIds::Gem);
}

}  // namespace
}  // namespace brimhold
