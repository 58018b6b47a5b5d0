/*
 * Checks the quest chain from game events to saved progress, and the parts that follow it: the
 * driver, the panel, gated objects, zones and outlines. A test builds its chain from YAML, causes
 * kills, stock changes or direct events, and then reads the current quest's record. Completing a
 * quest and moving to the next are separate steps, which the tests take by hand unless a driver is
 * started. Quest ids start at 101 while chain indexes start at 0, so index 1 means quest 102.
 */
#include "app/Bindings.h"
#include "battle/units/vitals/Health.h"
#include "core/ApplicationLoader.h"
#include "core/WorldManager.h"
#include "data/pool/PrefabsManager.h"
#include "engine/render/Outline.h"
#include "engine/ui/Text.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/merge/MergeManager.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestTarget.h"
#include "meta/quests/QuestTargets.h"
#include "meta/quests/gates/InGameEventObject.h"
#include "meta/quests/gates/QuestCondition.h"
#include "meta/upgrades/UpgradesManager.h"
#include "save/SaveLoadDataManager.h"
#include "services/stock/Stock.h"
#include "support/WindowTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A second name of 0 stands for any member of the group, so enemies 306 and 314 both match.
constexpr const char* KillAny = "QuestEvents: {FirstName: Enemy, SecondName: 0, EventName: Kill}";
constexpr const char* CollectGold = "QuestEvents: {FirstName: Stock, SecondName: 25, EventName: Collect}";

class QuestChainTest : public WindowTest {
protected:
    QuestChainTest() { BindQuests(); }

    /// Quests 101, 102 and so on, from the fields of their `QuestData`.
    void Chain(const std::vector<std::string>& quests) {
        // Entity 314 inherits from 306, which gives two enemy kinds with the same 10 health.
        std::string yaml =
            "1: {CharacteristicInfo: {}}\n306: {CharacteristicBoostList: {MaxHealth: 10}}\n314: {from: 306}\n";
        std::string ids;
        for (int id = 101; const std::string& fields : quests) {
            yaml += fmt::format("{0}: {{Type: Quest, QuestData: {{QuestId: {0}, {1}}}}}\n", id, fields);
            // The id advances only here, after the entity text has used it, so both strings name
            // the same quest.
            ids += fmt::format("{}, ", id++);
        }
        AddEntities(yaml + fmt::format("QuestManagerData: {{QuestsHolders: [{{Quests: [{}]}}]}}", ids));
        // The manager is initialised after the entities exist, because the chain is read from
        // them.
        QuestManager::Initialization();
    }
    void Chain(int length) { Chain(std::vector(length, Goal(1, KillAny))); }
    static std::string Goal(int count, std::string_view fields) { return fmt::format("Count: {}, {}", count, fields); }

    // Passing an empty last argument leaves out the quest target, which makes a unit whose death
    // no quest counts. Other tests use the same helper for a building and for the hero.
    Ref<Health> Enemy(int id = 306, std::string_view more = "QuestTarget: {FirstName: Enemy}") {
        return Spawn(fmt::format("IDComponent: {{ID: {}}}\nCharacteristics:\nHealth:\n{}", id, more))->Get<Health>();
    }

    void StartDriver() {
        Spawn("QuestChainDriver:");
        // The driver gets a frame before the event is raised, so it is already in place when
        // initialisation is announced.
        Step();
        WorldManager::OnInitialization.Raise();
    }

    // The record is dereferenced unchecked, so a current quest must exist.
    static int Progress() { return QuestManager::GetCurrentQuestSave()->Count; }
    static void FinishQuest() {
        QuestManager::CompleteQuest();
        QuestManager::MoveToNextQuest();
    }
};

TEST_F(QuestChainTest, CountsRealKillsOfNamedTargetsUntilTheGoalAndThenWaits) {
    Chain({Goal(2, fmt::format("IgnoreCanComplete: true, {}", KillAny)), Goal(1, KillAny)});
    std::vector<std::string> heard;
    QuestManager::OnUpdateQuest.Add(
        [&](const QuestData&, QuestSaveData p) { heard.push_back(std::to_string(p.Count)); });
    QuestManager::OnCompleteQuest.Add(
        [&](const QuestData& quest, int index) { heard.push_back(fmt::format("{} at {}", quest.QuestId, index)); });

    // None of these three may count: a death without a quest target, a technical death, and an
    // event with an amount of 0.
    Enemy(306, "")->Death();
    Enemy()->TechnicDeath();
    QuestManager::Event("Enemy", "306", "Kill", 0);
    EXPECT_THAT(heard, IsEmpty());

    for (const int id : {306, 314, 306}) Enemy(id)->Death();
    // The second kill reports completion instead of another update, and the third is ignored. The
    // chain stays on 101 until something moves it on.
    EXPECT_THAT(heard, ElementsAre("1", "101 at 0"));
    EXPECT_EQ(QuestManager::GetCurrentQuestId(), 101);
    EXPECT_TRUE(QuestManager::IsCompleteQuest(101));
    EXPECT_FALSE(QuestManager::IsCompleteQuest(102));
}

TEST_F(QuestChainTest, MatchesEventsByGroupMemberAndUniqueName) {
    // With a unique name set, that name decides and the id does not: enemy 314 called Boss counts,
    // and an unnamed 306 does not. When the name serves only for search, the id decides again.
    const std::string boss = "QuestEvents: {FirstName: Enemy, SecondName: 306, UniqueName: Boss, EventName: Kill}";
    const struct {
        std::string quest;
        QuestEvents event;
        bool counts;
    } cases[] = {
        {KillAny, {"Enemy", "314", "", "Kill"}, true},
        {KillAny, {"Enemy", "314", "", "Hit"}, false},
        {KillAny, {"Stock", "314", "", "Kill"}, false},
        {CollectGold, {"Stock", "7", "", "Collect"}, false},
        {boss, {"Enemy", "314", "Boss", "Kill"}, true},
        {boss, {"Enemy", "306", "", "Kill"}, false},
        {boss + ", UniqueNameOnlyForSearch: true", {"Enemy", "306", "", "Kill"}, true},
        {boss + ", OverrideQuestEventsForComplete: true, QuestEventsForComplete: {FirstName: A, SecondName: B, "
                "EventName: C}",
         {"A", "B", "", "C"},
         true},
    };
    std::vector<std::string> quests;
    // The goal of 9 stays above the 3 sent per case, so no quest completes and the full amount can
    // be read back.
    for (const auto& c : cases) quests.push_back(Goal(9, c.quest));
    Chain(quests);

    for (const auto& c : cases) {
        QuestManager::Event(c.event, {}, 3);
        EXPECT_EQ(Progress(), c.counts ? 3 : 0) << QuestManager::GetCurrentQuestIndex();
        // Moving on does not require completion, which keeps each case on its own quest.
        QuestManager::MoveToNextQuest();
    }
}

TEST_F(QuestChainTest, AQuestWhoseTargetsAreAllSpentCompletesShortOfItsGoal) {
    Chain({Goal(5, "QuestEvents: {FirstName: Enemy, SecondName: 306, EventName: Kill}")});
    const Ref<Health> first = Enemy(), second = Enemy(), gone = Enemy();
    Enemy(314);
    // Removal without a death also takes a target out of play, and the 314 was not one, which
    // leaves two.
    DestroyNow(gone->object);
    EXPECT_EQ(QuestManager::GetCurrentQuestTargets().size(), 2u);

    first->Death();
    EXPECT_FALSE(QuestManager::IsCompleteQuest(101));
    // Only two of five kills are counted here; the quest completes because no target is left to
    // supply the rest.
    second->Death();
    EXPECT_TRUE(QuestManager::IsCompleteQuest(101));
}

TEST_F(QuestChainTest, AnUpgradeQuestPointsAtItsBuildingOnlyWhileOneStands) {
    Chain({Goal(9, "QuestEvents: {FirstName: PlayerUpgrade, SecondName: 1, EventName: Upgrade}")});
    EXPECT_THAT(QuestManager::GetCurrentQuestTargets(), IsEmpty());

    // The quest names upgrade 1 while the building is 36, so the target is found through a link
    // between the two and not by equal ids.
    const Ref<Health> building = Enemy(306, "QuestTarget: {FirstName: Building, SecondName: 36}");
    EXPECT_THAT(QuestManager::GetCurrentQuestTargets(), ElementsAre(building->object->Get<QuestTarget>()));
    DestroyNow(building->object);
    EXPECT_THAT(QuestManager::GetCurrentQuestTargets(), IsEmpty());
}

TEST_F(QuestChainTest, AnAutomaticQuestReadsALiveValueWhereACountingOneAddsUp) {
    const std::string automatic = "AutoComplete: true, ";
    Chain({Goal(100, CollectGold), Goal(200, automatic + CollectGold),
           Goal(9, automatic + "QuestEvents: {FirstName: PlayerUpgrade, SecondName: 1, EventName: Upgrade}"),
           Goal(9, automatic + "CountingType: Sum, " + KillAny), Goal(9, automatic + KillAny)});
    const auto earnSpendEarn = [] {
        Stock::Add(25, 60);
        Stock::Take(25, 50);
        Stock::Add(25, 30);
    };
    // Emptying the stock first makes the later balance predictable.
    Stock::Take(25, Stock::GetCount(25));
    earnSpendEarn();
    // A counting quest adds 60 + 30 and ignores the spending.
    EXPECT_EQ(Progress(), 90);

    UpgradesManager::UpgradeToNextLevel(1);
    QuestManager::MoveToNextQuest();
    earnSpendEarn();
    // The automatic quest shows the balance: the 40 left from the first round plus another 40.
    EXPECT_EQ(Progress(), 80);

    QuestManager::MoveToNextQuest();
    UpgradesManager::UpgradeToNextLevel(1);
    // Both upgrades show, although the first was made before this quest became current.
    EXPECT_EQ(Progress(), 2);

    QuestManager::MoveToNextQuest();
    // Three enemies with two deaths keep the readings apart: the summing quest counts the 2
    // deaths, while the plain automatic one below shows 1, matching the single survivor.
    const Ref<Health> enemies[] = {Enemy(), Enemy(), Enemy()};
    enemies[0]->Death();
    enemies[1]->Death();
    EXPECT_EQ(Progress(), 2);

    QuestManager::MoveToNextQuest();
    QuestManager::CheckQuestComplete();
    EXPECT_EQ(Progress(), 1);
}

TEST_F(QuestChainTest, MergesCountByTheirFirstItemOnceTheirGroupIsAdded) {
    AddEntities("2: {Type: Equipment, EquipmentTypeComponent: {Type: Chest}}");
    Chain({Goal(9, "QuestEvents: {FirstName: Merge, SecondName: 2, EventName: Merge}")});
    MergedData merged;
    merged.MergedUniqueId = {InventoryManager::GenerateUniqueItemId()};
    // The merge data carries only unique ids, so the item has to be in the inventory for its item
    // id 2 to be found.
    InventoryManager::Add(merged.MergedUniqueId[0], 2, 0);

    MergeManager::OnMergedOneItemData.Raise(merged);
    // The first raise comes before the merge handlers are added and is not counted, so two raises
    // give a progress of 1.
    QuestManager::GetQuestTargetsManager().AddMergeFunctions();
    MergeManager::OnMergedOneItemData.Raise(merged);
    EXPECT_EQ(Progress(), 1);
}

TEST_F(QuestChainTest, ProgressIsSavedInItsStoredFormAndTheFirstQuestIsAnnouncedOnlyOnce) {
    Chain({Goal(1, KillAny), Goal(50, CollectGold)});
    int announced = 0;
    QuestManager::OnStartNewQuest.Add([&] { ++announced; });
    RunFor(1.1f);
    EXPECT_EQ(announced, 1);

    // The reward is taken while 101 is still current, so the mark lands on its record and not on
    // that of 102.
    QuestManager::OnTakeReward();
    FinishQuest();
    Stock::Add(25, 7);
    ApplicationLoader::CallSaveEvent();
    Restart();

    QuestManager::Initialization();
    // The same 1.1 seconds brought the first announcement before the restart, so a repeat would
    // show up within them.
    QuestManager::OnStartNewQuest.Add([] { ADD_FAILURE(); });
    RunFor(1.1f);
    const auto stored = SaveLoadDataManager::Load<OrderedMap<int, QuestsSave>>("QuestManagerSave");
    // The exact text fixes field names and order, so a renamed field fails here before it can
    // break stored progress. Quest 101 keeps a count of 0 because it was completed directly.
    EXPECT_EQ(EasySerializer::Serialize(stored),
              R"([{"Key":0,"Value":{"WorldId":0,"CurrentQuestIndex":1,"Quests":[)"
              R"({"QuestId":101,"Count":0,"IsCompleted":true,"IsGetReward":true},)"
              R"({"QuestId":102,"Count":7,"IsCompleted":false,"IsGetReward":false}]}}])");
    EXPECT_EQ(Progress(), 7);
    // With no quest after 102, moving on leaves it current.
    QuestManager::MoveToNextQuest();
    EXPECT_EQ(QuestManager::GetCurrentQuestId(), 102);
}

TEST_F(QuestChainTest, AStoredIndexOutsideTheChainLeavesNoCurrentQuest) {
    Chain(2);
    // The values lie below the chain, just past its end, and at the largest int, where adding one
    // would overflow. No record may be created for them.
    for (const int index : {-5, 2, std::numeric_limits<int>::max()}) {
        QuestManager::GetCurrentWorldQuestsSave().CurrentQuestIndex = index;
        Enemy()->Death();
        QuestManager::CompleteQuest();
        QuestManager::OnTakeReward();
        EXPECT_EQ(QuestManager::GetCurrentQuestId(), 0);
        EXPECT_THAT(QuestManager::GetCurrentWorldQuestsSave().Quests, IsEmpty());
    }
}

TEST_F(QuestChainTest, TheDriverMovesPastWhatIsDoneAlreadyAndThenFollowsEachCompletion) {
    const std::string holdGold = Goal(5, fmt::format("AutoComplete: true, {}", CollectGold));
    Chain({Goal(5, CollectGold), holdGold, Goal(1, KillAny), holdGold, Goal(1, KillAny)});
    Stock::Add(25, 5);
    Show("/Overlay: {RectTransform: , Text: , QuestTest: {overlay: .}}");

    StartDriver();
    // The 5 gold finishes 101 by counting and 102 by balance, so the start has to pass both.
    EXPECT_EQ(QuestManager::GetCurrentQuestId(), 103);
    Enemy()->Death();
    Step();
    // The kill finishes 103, and 104 is already met by the gold in hand, so the chain lands on
    // 105. The overlay's QuestTest also drives the chain, and the two together must advance it
    // once per completion.
    EXPECT_EQ(The<Text>("Overlay")->text, "105:0/1") << "two drivers must not skip a quest";
}

TEST_F(QuestChainTest, ThePanelFollowsTheCurrentQuestAndGoesWithTheLast) {
    Chain({Goal(1, KillAny), Goal(40, fmt::format("Name: Get rich, {}", CollectGold))});
    Show("/Panel: {from: Quests/Panel}");
    StartDriver();
    Enemy()->Death();
    Stock::Add(25, 10);
    EXPECT_EQ(The<Text>("Card/Name")->text, "Get rich");
    EXPECT_EQ(The<Text>("Bar/Label")->text, "10/40");
    // This brings the count to 40 of 40 on the last quest, so the card has to vanish.
    Stock::Add(25, 30);
    EXPECT_FALSE(Scenes::FindObject("Panel/Card"));
}

TEST_F(QuestChainTest, ConditionsHoldOverTheirStretchOfTheChain) {
    Chain(5);
    std::string truths[4];
    const auto sample = [&] {
        for (int type = 0; type < 4; ++type) {
            QuestCondition condition;
            condition.questId = 102;
            condition.toQuestId = 103;
            condition.questIds = {104};
            condition.conditionType = static_cast<ConditionTimeType>(type);
            truths[type] += condition.ConditionIsTrue() ? 'x' : '.';
        }
    };
    for (int quest = 0; quest < 5; ++quest) {
        sample();
        FinishQuest();
    }
    // Finishing the last quest does not step past it, so the index is set by hand to sample the
    // finished chain.
    QuestManager::GetCurrentWorldQuestsSave().CurrentQuestIndex = 5;
    sample();
    // The columns are quests 101 to 105 and then the finished chain, where all four types hold.
    // Before that, the first type holds ahead of 102, the second on 102 and the listed 104, the
    // third after 102, and the fourth from 102 through 103.
    EXPECT_THAT(truths, ElementsAre("x....x", ".x.x.x", "..xxxx", ".xx..x"));
}

TEST_F(QuestChainTest, AGatedObjectFollowsItsConditionAndPoolsWhatItSpawnedOnce) {
    Chain(6);
    AddTemplate("Flag", "PrefabComponent: {CanPool: true}");
    const Ref<SceneObject> gated = Spawn(R"(
        position: [4, 0, 2]
        InGameEventObject:
          QuestCondition: {QuestCondition: {conditionType: During, questId: 102, questIds: [104, 106]}}
          prefab: "@Flag"
          activationDelay: 1)");
    WorldManager::OnAfterAllInitialization.Raise();

    FinishQuest();
    RunFor(0.5f);
    // Quest 102 ends half a second into the one-second delay, so the pending activation must be
    // dropped and not fire during 103.
    FinishQuest();
    RunFor(1);
    EXPECT_FALSE(gated->IsActive());

    FinishQuest();
    RunFor(1.1f);
    ASSERT_TRUE(gated->IsActive());
    const Ref<PrefabComponent> flag = Scenes::Find<PrefabComponent>();
    EXPECT_EQ(flag->transform->Position(), Vec3(4, 0, 2));
    FinishQuest();
    EXPECT_TRUE(flag->InPoolNow());

    // Taking the flag from the pool gives it a new user, so the gate no longer has a claim on it.
    ASSERT_EQ(PrefabsManager::Instantiate(flag), flag);
    FinishQuest();
    // Quest 106 meets the condition again, but the gate is destroyed during the delay. It must
    // neither spawn a second flag nor return the reused one to the pool.
    DestroyNow(gated);
    RunFor(1.1f);
    EXPECT_THAT(Scenes::FindAll<PrefabComponent>(), ElementsAre(flag));
}

TEST_F(QuestChainTest, AZoneReportsTheHeroOnlyWhileItsQuestIsCurrent) {
    const std::string visit =
        Goal(1, "QuestEvents: {FirstName: QuestZoneTarget, SecondName: 0, EventName: OnPosition}");
    Chain({visit, visit});
    Spawn("QuestTarget: {FirstName: QuestZoneTarget, SecondName: 102}\nQuestZoneTarget:");
    const Ref<Health> hero = Enemy(306, "");
    hero->IsPlayer = true;
    RunFor(1);
    // The hero stands in the zone already, but the zone's second name ties it to quest 102.
    EXPECT_FALSE(QuestManager::IsCompleteQuest(101));

    // The hero leaves before 102 becomes current, otherwise it would complete at once. The zone's
    // edge lies somewhere between 2 and 4 units.
    hero->transform->SetPosition({4, 0, 0});
    FinishQuest();
    RunFor(1);
    EXPECT_FALSE(QuestManager::IsCompleteQuest(102));
    hero->transform->SetPosition({2, 0, 0});
    RunFor(1);
    EXPECT_TRUE(QuestManager::IsCompleteQuest(102));
}

TEST_F(QuestChainTest, ATargetOutlinesItsPartsOnceAndNoticesASharedName) {
    Chain(1);
    const std::string boss = "QuestTarget: {FirstName: Enemy, UniqueName: Boss, outlineTargets: [.]}";
    const Ref<QuestTarget> target = Enemy(306, boss)->object->Get<QuestTarget>();
    target->OutlineActivate();
    target->OutlineActivate();
    EXPECT_EQ(target->object->GetAll<Outline>().size(), 1u);
    target->OutlineDeactivate();
    // The outline is looked for after a frame has passed, which gives its removal time to take
    // effect.
    Step();
    EXPECT_FALSE(target->object->Get<Outline>());

    // Earlier messages are cleared so that the list holds only what follows. A lone name gives no
    // error, and the second Boss gives exactly one.
    errors.clear();
    target->CheckUniq();
    Enemy(306, boss);
    target->CheckUniq();
    EXPECT_THAT(errors, ElementsAre("Not unique name"));
}

}  // namespace
}  // namespace brimhold
