/*
 * Drives the developer cheats, test scenes and test settings through the running game.
 * DeveloperRunTest launches a chosen scene and works it by taps, keys and waits, as a person
 * would, while DeveloperLevelTest runs on the level fixture and steps frames itself. Options,
 * developer mode and provided settings have to be in place before Launch. Results are read from
 * the stock, the inventory, the buildings on the field, the time scale and the pause state.
 */
#include "battle/flow/InGameManager.h"
#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "battle/flow/buildings/InGameBuilding.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "battle/flow/enemies/EnemySpawner.h"
#include "battle/flow/levels/GameManager.h"
#include "battle/flow/levels/LevelsManager.h"
#include "battle/units/bars/HealthBarColor.h"
#include "battle/units/hero/PlayerSkin.h"
#include "core/PauseManager.h"
#include "data/pool/PrefabsManager.h"
#include "devtools/TestManager.h"
#include "devtools/drivers/BuildingTest.h"
#include "devtools/panels/TestPanel.h"
#include "engine/base/DeveloperMode.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Input.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/InputField.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/upgrades/UpgradesManager.h"
#include "playtest/Player.h"
#include "services/stock/Stock.h"
#include "support/LevelTest.h"
#include "support/PlayedGameTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;

constexpr std::string_view StartButton = "BattleWindow/Start";

// Queues one event per finger, numbered from 0, at the same spot. Nothing reacts until the game
// next steps, so a gesture needs a step after this call.
void SetFingers(int count, PointerEvent::Kind kind) {
    for (int finger = 0; finger < count; ++finger) Input::QueuePointer({kind, finger, {540, 900}});
}

// Ids come in the order the field lists its buildings, which the tests below compare exactly.
std::vector<int> BuiltIds() {
    std::vector<int> ids;
    for (const auto& building : InGameBuildingManager::BuildingsOnField()) ids.push_back(building->BuildingId);
    return ids;
}

class DeveloperRunTest : public PlayedGameTest {
protected:
    // The scene and the developer flag are read at launch, so they are set first. The one-second
    // wait lets the scene settle before a test touches it.
    void LaunchAsDeveloper(const std::string& scene) {
        options.scene = scene;
        options.run.developerMode = true;
        Launch();
        game->Wait(1);
    }

    // Visibility is judged by alpha, since the panel stays in the scene while it is hidden.
    static bool IsPanelShown() { return The<CanvasGroup>("TestPanel")->alpha > 0; }

    // Types both fields afresh before the tap, so no order inherits an id or count from the one
    // before.
    void Order(const char* button, const char* id, const char* count) {
        The<InputField>("Content/Id")->SetValue(id);
        The<InputField>("Content/Count")->SetValue(count);
        Finger(*game).Tap(button);
    }
};

TEST_F(DeveloperRunTest, APlayerHasNoCheats) {
    game->Wait(1);
    // Inactive objects are searched too, because a cheat that is merely hidden would still be
    // present in a player's game.
    EXPECT_FALSE(Scenes::Find<TestPanel>(Include::Inactive));
    EXPECT_FALSE(Scenes::Find<BuildingTest>(Include::Inactive));
    EXPECT_FALSE(Scenes::FindObject("DirectStart"));
}

TEST_F(DeveloperRunTest, ALevelStartedOnItsOwnIsTheWholeGame) {
    options.scene = "Meadow";
    Launch();
    // The second round starts from the menu reached by the first, which shows that the return
    // works without another scene. Two wins make the current level 2.
    for (int battle = 0; battle < 2; ++battle) {
        game->Wait(1);
        Tap(StartButton);
        Tap("Card1");
        InGameManager::FakeWin();
        game->Wait(1);
        Player(*game).ReturnToMenu();
    }
    EXPECT_EQ(LevelsManager::CurrentLevel(), 2);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Meadow"));
}

TEST_F(DeveloperRunTest, ThePanelOpensForFourFingersAndTakesOnlyNumbersThatFit) {
    LaunchAsDeveloper("Meadow");
    SetFingers(3, PointerEvent::Kind::Down);
    // RightControl goes down and is not released, so P is pressed with it held, on top of three
    // fingers. Neither may open the panel.
    Input::QueueKey(Key::RightControl, true);
    game->Run("key P");
    EXPECT_FALSE(IsPanelShown());
    // Finger 3 is the fourth one, as fingers count from 0. The other three are still down.
    Input::QueuePointer({PointerEvent::Kind::Down, 3, {540, 900}});
    game->Step();
    EXPECT_TRUE(IsPanelShown());
    SetFingers(4, PointerEvent::Kind::Cancel);

    const int wood = Stock::GetCount(7);
    const auto items = InventoryManager::GetInventoryItems().size();
    // Numbers are read up to the first character that isn't a digit: 12ab adds 12 and 7x takes 2
    // from id 7, which gives the net 10 expected below. Empty, non-numeric, negative and oversized
    // counts change nothing.
    Order("Add", "7", "12ab");
    Order("Take", "7x", "2");
    for (const char* count : {"", "x5", "-5", "99999999999"}) Order("Add", "7", count);
    Order("Add", "99999", "5");
    Order("Add", "2", "3");
    Order("Take", "2", "1");
    // A count of two billion must not create that many entries. All the orders for items together
    // leave four more than before.
    Order("Add", "4010", "2000000000");
    EXPECT_EQ(Stock::GetCount(7), wood + 10);
    EXPECT_EQ(InventoryManager::GetInventoryItems().size(), items + 4);
}

TEST_F(DeveloperRunTest, TheStockWindowAddsWhatIsChosenFromItsLists) {
    LaunchAsDeveloper("Meadow");
    game->Run("key P");
    Tap("Browse");
    const Ref<DropDown> names = The<DropDown>("AddStockWindow/Frame/Content/Item");
    const auto& listed = names->Options();
    const std::string& first = listed.at(0).text;
    // Entries read name[id]. For Wood[7] the bracket is at index 4, the rest is 7] and stoi stops
    // at the bracket, giving 7.
    const int firstId = std::stoi(first.substr(first.find('[') + 1));
    const auto before = Stock::Resources();
    Tap("Choices/Add");
    EXPECT_EQ(Stock::GetCount(firstId), before.ValueOr(firstId) + 1) << first;

    // The list is set by index, so the label must match exactly: a failed search would pass the
    // size of the list, which is one past its last entry.
    names->SetValue(static_cast<int>(std::ranges::find(listed, "Wood[7]", &DropDown::Option::text) - listed.begin()));
    The<DropDown>("Choices/Amount")->SetValue(1);
    Tap("Choices/Add");
    Tap("Choices/Fill");
    // Both expectations count from the stock as it was before the first tap, so they cover Add and
    // Fill together. ValueOr supplies a default for ids that had no entry yet.
    EXPECT_EQ(Stock::GetCount(7), before.ValueOr(7) + 100);
    EXPECT_EQ(Stock::GetCount(25), before.ValueOr(25) + 5000);
}

TEST_F(DeveloperRunTest, TheWorkshopsButtonsBuildAndPickCards) {
    LaunchAsDeveloper("Workshop");
    Tap(StartButton);
    game->Run("key X");
    game->Wait(1);
    // PickAny is tapped once with nothing built and once after two buildings stand. Only one card
    // at level 1 may come of it.
    for (const char* button : {"Buttons/PickAny", "Buttons/Build", "Buttons/BuildAny", "Buttons/PickAny"}) Tap(button);
    EXPECT_THAT(BuiltIds(), ElementsAre(310, testing::_));
    EXPECT_THAT(Scenes::Find<BuildingTest>()->cardLevels, ElementsAre(testing::Pair(testing::_, 1)));
}

TEST_F(DeveloperRunTest, TheShowcaseBuildsOnTheBeatWithoutAChoice) {
    LaunchAsDeveloper("Showcase");
    Tap(StartButton);
    Finger(*game).Tap(Vec2(540, 900));
    game->Wait(2.8);
    EXPECT_THAT(BuiltIds(), ElementsAre(304));
    // The three buildings must stand 21.8 seconds after the tap. A card choice would have paused
    // the game and held up the later ones, hence the pause check.
    game->Wait(19);
    EXPECT_THAT(BuiltIds(), ElementsAre(304, 310, 1024));
    EXPECT_FALSE(PauseManager::IsPause());
}

TEST_F(DeveloperRunTest, ThePlaygroundsStationsWork) {
    LaunchAsDeveloper("Playground");
    const auto visit = [&](const char* station) {
        // Going back to the origin first makes each visit a fresh arrival, and the half-second
        // waits give the station time to notice the hero leaving and coming.
        The<Transform>("Hero")->SetPosition({});
        game->Wait(0.5);
        The<Transform>("Hero")->SetPosition(The<Transform>(station)->Position());
        game->Wait(0.5);
    };
    visit("Grove");
    const int wood = Stock::GetCount(7);
    Tap("Action1");
    EXPECT_EQ(Stock::GetCount(7), wood + 1);
    // The order of visits matters: the Armoury spends the one wood gained at the Grove, which
    // brings the stock back to its starting count. The Shrine comes last because its action leaves
    // the game paused.
    visit("Armoury");
    Tap("Action1");
    Tap("Action2");
    EXPECT_EQ(Stock::GetCount(7), wood);
    EXPECT_EQ(PlayerSkin::GetSaveCurrentSkin(), PlayerSkinType::RedSkin);
    visit("Shrine");
    Tap("Action1");
    EXPECT_TRUE(PauseManager::IsPause());
}

class DeveloperLevelTest : public LevelTest {
protected:
    DeveloperLevelTest() {
        settings.developerMode = true;
        DeveloperMode::Set(true);
    }

    // Press and release each get a frame of their own, so the game sees a full key stroke and a
    // second press of the same key counts as new.
    void Press(Key key) {
        for (const bool down : {true, false}) {
            Input::QueueKey(key, down);
            Step();
        }
    }
};

TEST_F(DeveloperLevelTest, SpeedChangesOncePerTouchAndNeverUnderACardChoice) {
    Launch();
    GameManager::OnTap();
    // Time stands at 0 while cards are offered, and S must not set it running. X ends the choice
    // and restores normal speed.
    Press(Key::S);
    EXPECT_EQ(Time::Scale(), 0);
    Press(Key::X);
    EXPECT_EQ(Time::Scale(), 1);

    SetFingers(5, PointerEvent::Kind::Down);
    // The fingers stay down for four frames, yet speed changes once. Switching on each frame would
    // have gone back and forth between 1 and 3.
    Step(4);
    EXPECT_EQ(Time::Scale(), 3);
    SetFingers(5, PointerEvent::Kind::Up);
    Press(Key::S);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DeveloperLevelTest, KeysOfferCardsAndClearTheField) {
    Launch();
    Press(Key::Digit1);
    EXPECT_FALSE(IsChoosing());
    StartQuietBattle();
    // Declines whatever was offered before returning, so the next key is judged without a choice
    // left open by this one.
    const auto offers = [&](Key key) {
        Press(key);
        const bool offered = IsChoosing();
        DeclineCards();
        return offered;
    };
    EXPECT_FALSE(offers(Key::Digit2));
    EXPECT_TRUE(offers(Key::Digit1));
    // Digit2 has something to offer only once a building stands, so the same key is tried before
    // and after this line.
    InGameManager::InGameBuildingManager()->CreateNewBuilding(310);
    EXPECT_TRUE(offers(Key::Digit2));
    EXPECT_FALSE(offers(Key::Digit3));

    AddEnemy(Scholar);
    Press(Key::K);
    EXPECT_TRUE(Spawner().SpawnedEnemies().empty());
    // Clearing the field by key must not reward the player: the enemy is gone but no experience
    // was received.
    EXPECT_EQ(Scenes::Find<BuildingTest>()->allReceivedExperience, 0);
}

TEST_F(DeveloperLevelTest, ATestSaveShapesOnlyADevelopersFirstLaunch) {
    // Provides the same test save on both launches, so the second one would fall back to level 3
    // if the save were applied again.
    const auto launch = [&] {
        Assets::Provide("Data/Entities/Settings/Developer.yaml", R"(
TestManagerData: {Enabled: true, SaveToLoad: 9500}
9500: {TestSaveSettings: {Level: 3, UnlockedBuildings: [1031], Upgrades: {1: 2}}})");
        Launch();
        RunFor(2.5f);
    };
    launch();
    EXPECT_EQ(LevelsManager::CurrentLevel(), 3);
    EXPECT_TRUE(BuildingsUpgradeSaveManager::IsOpen(1031));
    // The saved upgrades aren't applied by the launch itself. They wait for the explicit
    // PlayerUpgrades call below.
    EXPECT_EQ(UpgradesManager::GetLevel(1), 0);
    TestManager::PlayerUpgrades();
    EXPECT_EQ(UpgradesManager::GetLevel(1), 2);

    StartBattle();
    InGameManager::FakeWin();
    Restart();
    launch();
    // Level 3 from the test save plus the one win gives 4, so the player's own progress outlives
    // the restart.
    EXPECT_EQ(LevelsManager::CurrentLevel(), 4);
}

TEST_F(DeveloperLevelTest, ACleanPictureHidesBarsTextsAndAllDropsButCoins) {
    Assets::Provide("Data/Entities/Settings/Developer.yaml",
                    "ViewGameSettingsDataManager: {HideAllViews: true, HideAllHpBars: true, HideEquipmentDrop: true}");
    // Registered before Launch along with the settings, so the text can be instantiated by name
    // once the game runs.
    AddTemplate("AttackText", "PrefabComponent: {UniqueId: '2421687890304'}");
    Launch("", "/Bar: {from: Units/Parts/HealthBar}");
    RunFor(2.5f);
    EXPECT_FALSE(Scenes::Find<HealthBarColor>());
    // Looks at the object straight after instantiation, so a hidden kind must already be inactive
    // when it is handed out, without a frame in which it could be seen.
    const auto shows = [](const char* name) {
        return PrefabsManager::Instantiate(Templates::Named(name)->Get<PrefabComponent>())->object->IsActive();
    };
    EXPECT_FALSE(shows("AttackText"));
    EXPECT_FALSE(shows("Drops/Helmet"));
    EXPECT_TRUE(shows("Drops/Coin"));
}

}  // namespace
}  // namespace brimhold
