/*
 * Covers two ways of finding units: SearchTarget, which keeps reporting one chosen target through
 * a callback, and TriggerHolder, which returns a filtered and ordered list on request. Search
 * tests place the enemies first, start the search, wait for a choice and compare the last report.
 * Losing a target through death is often checked without letting time pass, while a fresh choice
 * needs a wait. The last tests cover a one-time snapshot of a trigger and the relaying of its
 * events.
 */
#include "battle/units/targeting/SearchTarget.h"
#include "battle/units/targeting/TriggerEventsHandler.h"
#include "battle/units/targeting/TriggerHolder.h"
#include "engine/physics/SphereCollider.h"
#include "support/ArenaTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class SearchTest : public ArenaTest {
protected:
    // A search also reports while the field is taken down.
    ~SearchTest() override { EndRun(); }

    // The callback is set before the state changes to Search, so no report can be missed. The
    // default setup begins with a radius of 4 and may widen to 9.
    void Start(std::string yaml =
                   "layer: Search\nSphereCollider: {isTrigger: true, radius: 4}\n"
                   "SearchTarget: {targets: [Enemy], activeSearchRadius: 9}") {
        search = Spawn(std::move(yaml))->Get<SearchTarget>();
        search->Initialization([this](Ref<Health> target) { reported = target; });
        search->SetState(SearchTargetState::Search);
    }
    Ref<Health> Enemy(float z) { return Dummy(HealthType::Enemy, {0, 0, z}); }
    // A search doesn't choose at once; 0.6 seconds is enough for it to report.
    void AwaitChoice() { RunFor(0.6f); }

    Ref<SearchTarget> search;
    // Holds only the latest report, so an empty value means that the search has let go or has not
    // reported yet.
    Ref<Health> reported;
};

TEST_F(SearchTest, ReportsTheClosestEnemyAndTheNextAsSoonAsItDies) {
    Dummy(HealthType::Ally, {0, 0, 1});
    // This enemy and the ally are both closer than the expected target, and neither may be chosen.
    Enemy(-1)->SetNonTarget(true);
    const auto far = Enemy(7);
    const auto near = Enemy(3);
    Start();
    AwaitChoice();
    EXPECT_EQ(reported, near);

    // The far enemy stands at 7, outside the first radius of 4. These steps let the widened sphere
    // touch it, so that it's ready to take over when the near one dies.
    Step(2);
    near->Death();
    EXPECT_EQ(reported, far) << "a find widens the radius";
    far->SetNonTarget(true);
    EXPECT_FALSE(reported);

    RunFor(4.1f);
    // With nobody left to find, the sphere has to be back at its starting size.
    EXPECT_EQ(search->object->Get<SphereCollider>()->radius, 4);
}

TEST_F(SearchTest, LetsGoOfATargetThatLeavesOrIsDestroyed) {
    const auto enemy = Enemy(3);
    Start();
    AwaitChoice();
    enemy->transform->SetPosition({0, 0, 20});
    // Leaving the sphere is noticed within a few steps, well before a regular choice would be due.
    Step(3);
    EXPECT_FALSE(reported);

    enemy->transform->SetPosition({0, 0, 3});
    AwaitChoice();
    ASSERT_EQ(reported, enemy);
    DestroyNow(enemy->object);
    AwaitChoice();
    EXPECT_EQ(reported, Ref<Health>{});
}

TEST_F(SearchTest, AMainTargetCountsOutOfRangeUntilItsTimeIsUp) {
    const auto sniper = Enemy(20);
    Start();
    // With true, the main target counts only while nobody is in range, as the second half shows:
    // the near enemy wins then, and loses once the flag is false.
    search->SetMainTarget(sniper, 2, true);
    AwaitChoice();
    EXPECT_EQ(reported, sniper);
    // Together with the wait above this makes 2.1 seconds, just past the 2 that were granted.
    RunFor(1.5f);
    EXPECT_FALSE(reported);

    const auto near = Enemy(2);
    search->SetMainTarget(sniper, 2, true);
    AwaitChoice();
    EXPECT_EQ(reported, near);
    search->SetMainTarget(sniper, 2, false);
    AwaitChoice();
    EXPECT_EQ(reported, sniper);
}

TEST_F(SearchTest, AMainTargetEndsWithItsDeathOrDestruction) {
    const auto sniper = Enemy(20);
    const auto near = Enemy(2);
    const auto next = Enemy(3);
    Start();
    search->SetMainTarget(sniper, 4, false);
    AwaitChoice();
    DestroyNow(sniper->object);
    // The fallback is reported as soon as the main target is destroyed, with no wait for another
    // choice.
    EXPECT_EQ(reported, near);

    search->SetMainTarget(near, 4, false);
    near->Death();
    EXPECT_EQ(reported, next);
    search->SetMainTarget(next, 4, true);
    // The sniper is destroyed and the near enemy dead, so nobody is left to fall back on.
    next->TechnicDeath();
    AwaitChoice();
    EXPECT_FALSE(reported);
}

TEST_F(SearchTest, TheRegistryIsSearchedBySquaredDistance) {
    const auto outside = Enemy(-4);
    const auto inside = Enemy(3.8f);
    SearchTarget::AddTargetToAvailable(outside);
    SearchTarget::AddTargetToAvailable(inside);
    // The radius of 15 is compared with squared distances: 3.8 gives 14.44 and is inside, while 4
    // gives 16 and is outside. There is no collider here, so the registry is the only source.
    Start("SearchTarget: {targets: [Enemy], onlyAvailableTargets: true, defaultSearchRadius: 15}");
    AwaitChoice();
    EXPECT_EQ(reported, inside);

    SearchTarget::RemoveTargetFromAvailable(inside);
    EXPECT_FALSE(reported);
    outside->transform->SetPosition({0, 0, 1});
    RunFor(2.6f);
    EXPECT_EQ(reported, outside);
}

using TriggerHolderTest = ArenaTest;

TEST_F(TriggerHolderTest, FiltersAndOrdersTheLivingUnitsAroundIt) {
    const auto ahead = Dummy(HealthType::Enemy, {0, 0, 5});
    const auto wounded = Dummy(HealthType::Enemy, {4, 0, 0});
    const auto fighting = Place("MeleeEnemy", {0, 0, -3});
    const auto far = Dummy(HealthType::Enemy, {0, 0, 9});
    // Stands closest of all but is dead, so no query may return it.
    Dummy(HealthType::Enemy, {1, 0, 0})->Death();
    wounded->ChangeHealth(-90);
    Brain(fighting)->SetState(BattleUnitState::Battle);
    // Stands between the holder and the unit ahead, and blocks neither of the other two lines of
    // sight.
    Spawn("{layer: Obstacle, position: [0, 0, 2], BoxCollider: {size: [1, 4, 1]}}");
    const auto holder = Spawn("TriggerHolder: {LayerMask: [Unit], WallsLayerMask: [Obstacle]}")->Get<TriggerHolder>();

    // Battle state outranks health, and health outranks distance: the wounded unit has 10% left
    // and comes first until battle state counts too. A cone of 170 degrees reaches 85 to each side
    // and so misses the unit at 90. A start radius of 4 keeps the unit at exactly 4 and drops the
    // one at 3.
    const struct {
        TargetQuery query;
        std::vector<Ref<Health>> expected;
    } cases[] = {
        {{}, {ahead, wounded, fighting}},
        {{.orderByDistance = true, .customRadius = 10}, {fighting, wounded, ahead, far}},
        {{.orderByDistance = true, .orderByHealthPercent = true}, {wounded, fighting, ahead}},
        {{.orderByHealthPercent = true, .orderByInBattleCondition = true}, {fighting, wounded, ahead}},
        {{.zoneType = TriggerZoneType::Cone, .forward = Axis::Forward, .angle = 170}, {ahead}},
        {{.ignoredHealth = ahead, .startFromRadius = 4}, {wounded}},
        {{.checkWalls = true}, {wounded, fighting}},
    };
    for (const auto& c : cases) {
        std::vector<Ref<Health>> found;
        for (const TargetPair& target : holder->GetTriggersHealths(c.query)) found.push_back(target.health);
        EXPECT_THAT(found, ElementsAreArray(c.expected)) << "case " << &c - cases;
    }
}

TEST_F(TriggerHolderTest, ASnapshotHandsOverWhatIsInsideAndSwitchesOff) {
    Dummy(HealthType::Enemy, {0, 0, 2});
    Dummy(HealthType::Enemy, {0, 0, 5});
    const auto holder = Spawn("{layer: Zone, SphereCollider: {isTrigger: true, enabled: false}, TriggerHolder: }")
                            ->Get<TriggerHolder>();
    holder->SetDistance(3);
    std::vector<int> counts;
    holder->Activate([&](const auto& inside) { counts.push_back(CountOf(inside)); });
    RunFor(0.3f);
    // One entry means that the callback ran once, and its value of 1 that only the unit at 2 was
    // inside the distance of 3.
    EXPECT_THAT(counts, ElementsAre(1));
    EXPECT_TRUE(holder->GetTriggers().empty());
}

TEST_F(TriggerHolderTest, AnEventsHandlerRelaysAWholeContact) {
    const auto handler = Spawn("{layer: Search, SphereCollider: {isTrigger: true, radius: 2}, TriggerEventsHandler: }")
                             ->Get<TriggerEventsHandler>();
    std::string heard;
    handler->OnTriggerEnterEvent.Add([&] { heard += '+'; });
    // Stay is raised again and again during a contact. Repeats are folded into one sign so the
    // expected string doesn't depend on the number of steps.
    handler->OnTriggerStayEvent.Add([&] { heard += heard.ends_with('=') ? "" : "="; });
    handler->OnTriggerExitEvent.Add([&] { heard += '-'; });
    const auto unit = Dummy(HealthType::Ally, {});
    RunFor(0.1f);
    unit->transform->SetPosition({0, 0, 9});
    RunFor(0.1f);
    EXPECT_EQ(heard, "+=-");
}

}  // namespace
}  // namespace brimhold
