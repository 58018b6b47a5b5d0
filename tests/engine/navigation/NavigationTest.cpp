/*
 * Checks the queries and the walking agents of a navigation mesh against one small level, whose
 * numbers explain nearly all expected values. The fixture loads that level, and AddAgent puts
 * walkers on it; a test then gives orders, lets simulated time pass with Step or RunFor, and
 * compares transforms with IsWithin. Walkable ground ends 0.25 short of edges and obstacles, so
 * the ground that stops at z = 20 is walkable up to z = 19.75. Time budgets follow from the
 * agents' speed and leave some slack for turning and avoidance.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// A lane from z = 0 to 20 with a rock in its middle, and beyond a gap an island from z = 24 to 28.
constexpr const char* Field = R"(
/Ground:
  NavSurface: {size: [12, 20, 100]}
  BoxCollider: {center: [0, -0.5, 10], size: [40, 1, 20]}
  /Rock: {position: [0, 1.5, 10], BoxCollider: {size: [4, 3, 2]}}
  /Island: {position: [0, -0.5, 26], BoxCollider: {size: [4, 1, 4]}}
  /Sensor: {position: [0, 1, 3], BoxCollider: {size: 2, isTrigger: true}}
)";

// The listener text puts the actual position into a failure message, since the matcher's own
// description is empty.
MATCHER_P2(IsWithin, distance, point, "") {
    *result_listener << "at " << arg.x << ", " << arg.y << ", " << arg.z;
    return Distance(arg, point) <= distance;
}

class NavigationTest : public EngineTest {
protected:
    // The agents must outlive an unload of Field, which one test performs, so an empty scene is
    // loaded first and stays behind.
    NavigationTest() {
        AddScene("First", "/Empty: {}");
        AddScene("Field", Field);
        Scenes::LoadNow("First");
        Scenes::LoadNow("Field");
    }

    // The position is written after the component exists, so each agent starts with a move from
    // outside. At speed 4, a walk of 8 units takes about two seconds.
    Ref<NavAgent> AddAgent(Vec3 position) {
        const auto agent = SceneObject::Create("Agent")->Add<NavAgent>();
        agent->transform->SetPosition(position);
        agent->speed = 4;
        return agent;
    }
};

TEST_F(NavigationTest, TheNearestPointLiesOnTheGroundInsideTheBoundsAndOutsideObstacles) {
    // The query starts inside Sensor, which spans z = 2 to 4. The exact answer shows that a
    // trigger cuts no hole in the mesh and that the height drops to the ground.
    EXPECT_EQ(Navigation::NearestPoint({0, 1, 3}, 2), Vec3(0, 0, 3));
    // The collider is 40 wide, but the surface's 12 limit the mesh to x = 6, less the margin. The
    // answer lies 1.25 away, within the radius of 2.
    EXPECT_THAT(Navigation::NearestPoint({7, 0, 3}, 2).value(), IsWithin(0.01f, Vec3(5.75f, 0, 3)));
    // The rock covers z = 9 to 11, so this point is inside it. The near side at 8.75 is 0.75 away
    // and wins over the far side at 11.25, which is 1.75 away.
    EXPECT_THAT(Navigation::NearestPoint({0, 0, 9.5f}, 2).value(), IsWithin(0.3f, Vec3(0, 0, 8.75f)));
    // From x = 9 the mesh edge at 5.75 is 3.25 away, beyond the radius of 2, so there is no
    // answer.
    EXPECT_FALSE(Navigation::NearestPoint({9, 0, 3}, 2));
}

TEST_F(NavigationTest, APathTurnsOnlyWhereItMustAndSaysWhetherItArrives) {
    const struct {
        const char* name;
        Vec3 to;
        bool complete, straight;
        Vec3 end;
    } cases[] = {
        {"open ground", {5, 0, 9}, true, true, {5, 0, 9}},
        {"behind the rock", {0, 0, 15}, true, false, {0, 0, 15}},
        {"off the side", {9, 0, 2}, false, true, {5.75f, 0, 2}},
        {"the island", {1, 0, 26}, false, false, {1, 0, 19.75f}},
        {"the rock's top", {0, 3, 9.5f}, false, true, {0, 0, 8.75f}},
    };
    for (const auto& c : cases) {
        // An unreachable target still yields a path, to the nearest reachable point and with
        // complete unset. The island lies across a gap of 4, so the path to it ends at the
        // ground's edge, z = 19.75.
        const NavPath path = Navigation::FindPath({0, 0, 2}, c.to).value();
        EXPECT_EQ(path.complete, c.complete) << c.name;
        // Two corners are just the start and the end, which makes the path a straight line. A
        // detour round the rock adds at least one more.
        EXPECT_EQ(path.corners.size() == 2, c.straight) << c.name;
        EXPECT_THAT(path.corners.back(), IsWithin(0.3f, c.end)) << c.name;
    }
    // Sides of 3 and 4 give a length of 5.
    EXPECT_NEAR(Navigation::FindPath({0, 0, 2}, {3, 0, 6})->Length(), 5, 1e-3f);
    // With a start far from the mesh there is no path at all, not even an incomplete one.
    EXPECT_FALSE(Navigation::FindPath({30, 0, 2}, {0, 0, 2}));
}

TEST_F(NavigationTest, ARayStopsAtTheFirstEdge) {
    // The rock reaches x = 2, or 2.25 with the margin, so a ray along x = 4 passes it. An empty
    // result means that nothing was in the way.
    EXPECT_FALSE(Navigation::CastRay({4, 0, 2}, {4, 0, 18}));
    EXPECT_THAT(Navigation::CastRay({0, 0, 2}, {0, 0, 18}).value(), IsWithin(0.3f, Vec3(0, 0, 8.75f)));
}

TEST_F(NavigationTest, AnAgentWalksAtItsSpeedFacingItsWayAndStopsOnArrival) {
    const auto agent = AddAgent({-4, 0, 2});
    agent->SetDestination({4, 0, 2});
    RunFor(1);
    // One second is enough to reach full speed, while the agent is still well short of its goal.
    EXPECT_THAT(agent->Velocity(), IsWithin(0.01f, Vec3(4, 0, 0)));
    EXPECT_THAT(agent->transform->Forward(), IsWithin(0.01f, Axis::Right));

    RunFor(2);
    EXPECT_THAT(agent->transform->Position(), IsWithin(0.06f, Vec3(4, 0, 2)));
    // Arrival clears the destination, which is how a caller can tell that the walk is over.
    EXPECT_FALSE(agent->Destination());
}

TEST_F(NavigationTest, AnAgentGoesRoundTheRockToThePointNearestAnUnreachableDestination) {
    const auto agent = AddAgent({0, 0, 2});
    agent->SetDestination({1, 0, 26});
    // The way round the rock's corner at x = 2.25 is about 18.2 units long, some 4.6 seconds at
    // speed 4. The order must end there, although the island itself is never reached.
    RunFor(7);
    EXPECT_THAT(agent->transform->Position(), IsWithin(0.3f, Vec3(1, 0, 19.75f)));
    EXPECT_FALSE(agent->Destination());
}

TEST_F(NavigationTest, AStoppedOrPausedAgentStandsAndThenGoesOn) {
    const auto agent = AddAgent({4, 0, 2});
    agent->SetDestination({4, 0, 8});
    RunFor(0.5f);
    // Taken in mid-walk, and compared exactly below: neither the pause nor the stop may let the
    // agent creep.
    const Vec3 stop = agent->transform->Position();

    Time::SetScale(0);
    RunFor(1);
    Time::SetScale(1);
    agent->isStopped = true;
    // A standing agent must leave its rotation to others, so this turn has to survive the next
    // second.
    agent->transform->SetEuler({0, 120, 0});
    RunFor(1);
    EXPECT_EQ(agent->transform->Position(), stop);
    EXPECT_NEAR(agent->transform->Euler().y, 120, 0.01f);

    // No new destination is given: stopping suspends the order without dropping it.
    agent->isStopped = false;
    RunFor(2);
    EXPECT_THAT(agent->transform->Position(), IsWithin(0.06f, Vec3(4, 0, 8)));
}

TEST_F(NavigationTest, AnAgentMovedFromOutsideWalksOnFromThereAndStaysOnTheMesh) {
    const auto agent = AddAgent({0, 0, 2});
    agent->SetDestination({0, 0, 6});
    RunFor(0.3f);
    // The point is half a unit beyond the ground's edge. One step brings the agent back onto the
    // mesh, and the old order then leads it back round the rock.
    agent->transform->SetPosition({0, 0, 20.5f});
    Step();
    EXPECT_THAT(agent->transform->Position(), IsWithin(0.3f, Vec3(0, 0, 19.75f)));
    RunFor(6);
    EXPECT_THAT(agent->transform->Position(), IsWithin(0.06f, Vec3(0, 0, 6)));
}

TEST_F(NavigationTest, ADisabledAgentLeavesItsTransformAloneAndForgetsItsOrders) {
    const auto agent = AddAgent({0, 0, 2});
    agent->SetDestination({0, 0, 6});
    Step();
    agent->SetEnabled(false);
    // Neither the order from before the disabling nor this one may survive. Once enabled again,
    // the agent only drops from y = 0.5 to the mesh and walks to neither goal.
    agent->SetDestination({0, 0, 7});
    agent->transform->SetPosition({4, 0.5f, 15});
    Step(10);
    EXPECT_EQ(agent->transform->Position(), Vec3(4, 0.5f, 15));

    agent->SetEnabled(true);
    Step(10);
    EXPECT_THAT(agent->transform->Position(), IsWithin(0.001f, Vec3(4, 0, 15)));
}

TEST_F(NavigationTest, AgentsWalkingAtEachOtherPassWithoutOverlapping) {
    const auto a = AddAgent({-4, 0, 4});
    const auto b = AddAgent({4, 0, 4});
    a->SetDestination({4, 0, 4});
    b->SetDestination({-4, 0, 4});
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        // Checked after each step, because an overlap in passing would no longer show at the end.
        // The assertion stops the test at the first one.
        ASSERT_GT(Distance(a->transform->Position(), b->transform->Position()), 0.55f);
    }
    EXPECT_THAT(a->transform->Position(), IsWithin(0.06f, Vec3(4, 0, 4)));
    EXPECT_THAT(b->transform->Position(), IsWithin(0.06f, Vec3(-4, 0, 4)));
}

TEST_F(NavigationTest, AStandingAgentYieldsToItsEqualsButNotToLesserOnes) {
    for (const int priority : {49, 50}) {
        // The posts are 12 units apart, so the pair from the first round does not disturb the
        // second.
        const Vec3 post{0, 0, priority == 49 ? 4.f : 16.f};
        const auto fighter = AddAgent(post);
        fighter->avoidancePriority = priority;
        AddAgent(post + Vec3(0.3f, 0, 0))->SetDestination(post);
        RunFor(2);
        // A lower number means a higher rank. The one with 49 must hold its post against the
        // newcomer, and the one with 50 must be pushed off it.
        EXPECT_EQ(Distance(fighter->transform->Position(), post) < 0.01f, priority == 49);
    }
}

TEST_F(NavigationTest, AColumnSpawnedOnOneSpotGetsPastThoseWhoStoppedBeforeIt) {
    constexpr Vec3 Gate{0, 0, 1};
    constexpr float Range = 3.5f;
    std::vector<Ref<NavAgent>> column;
    for (int i = 0; i < 12; ++i) {
        column.push_back(AddAgent({0, 0, 8}));
        column.back()->speed = 1.5f;
        column.back()->SetDestination(Gate);
    }

    // All twelve start on the same point, 7 units from the gate, and have 3.5 to walk. Being
    // stopped is decided anew after each step, so an agent pushed out of range walks again. Those
    // in range get the stronger rank and hold their ground, so latecomers have to find a way past
    // them.
    for (int frame = 0; frame < 900; ++frame) {
        Step();
        for (const auto& agent : column) {
            agent->isStopped = Distance(agent->transform->Position(), Gate) < Range;
            agent->avoidancePriority = agent->isStopped ? 49 : 50;
        }
    }
    for (const auto& agent : column) {
        EXPECT_THAT(agent->transform->Position(), IsWithin(Range, Gate));
        for (const auto& other : column) {
            // Leaving the loop at the agent itself compares each pair once, 66 pairs for twelve
            // agents, and never an agent with itself.
            if (other == agent) break;
            EXPECT_GT(Distance(agent->transform->Position(), other->transform->Position()), 0.5f);
        }
    }
}

TEST_F(NavigationTest, AFastAgentArrivesThroughLongFrames) {
    const auto agent = AddAgent({-4, 0, 2});
    agent->speed = 8;
    agent->SetDestination({4.3f, 0, 2});
    // Long steps cover much ground at speed 8, so this checks that the agent neither overshoots
    // its goal nor circles it.
    Step(12, Time::LongestFrame);
    EXPECT_THAT(agent->transform->Position(), IsWithin(0.06f, Vec3(4.3f, 0, 2)));
    EXPECT_FALSE(agent->Destination());
}

TEST_F(NavigationTest, AGrowingCrowdKeepsItsOrders) {
    const auto first = AddAgent({-4, 0, 1});
    first->SetDestination({4, 0, 1});
    for (int i = 0; i < 70; ++i) {
        // The bystanders fill rows from z = 13 on, far from the walker's lane at z = 1; number 37
        // stands at x = 2, z = 16. One in ten is destroyed again, so agents come and go while the
        // first keeps its order.
        const auto bystander = AddAgent({float(i % 10 - 5), 0, float(13 + i / 10)});
        Step(2);
        if (i % 10 == 0) Destroy(bystander->object);
    }
    RunFor(0.5f);
    EXPECT_THAT(first->transform->Position(), IsWithin(0.06f, Vec3(4, 0, 1)));
}

TEST_F(NavigationTest, AnAgentWaitsOutAReloadOfTheLevel) {
    const auto agent = AddAgent({-4, 0, 2});
    agent->SetDestination({4, 0, 2});
    RunFor(0.5f);
    const Vec3 stranded = agent->transform->Position();
    Scenes::Unload("Field");
    RunFor(1);
    // The mesh goes with its scene, so even a radius of 100 finds nothing. The agent stands still
    // but keeps its destination for the mesh that comes with the reload.
    EXPECT_FALSE(Navigation::NearestPoint({}, 100));
    EXPECT_EQ(agent->transform->Position(), stranded);

    Scenes::LoadNow("Field");
    RunFor(3);
    EXPECT_THAT(agent->transform->Position(), IsWithin(0.06f, Vec3(4, 0, 2)));

    // A restart must clear the mesh as well, or it would leak into the next run.
    Restart();
    EXPECT_FALSE(Navigation::NearestPoint({}, 100));
}

TEST_F(NavigationTest, ASurfaceWithoutGroundIsReportedAndLeavesTheOldMeshInForce) {
    // The box is narrower than two margins of 0.25, so nothing walkable remains on it. The failed
    // build must raise one error and leave the level's mesh usable.
    Spawn("{NavSurface: {}, BoxCollider: {size: 0.3}}");
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(Navigation::NearestPoint({0, 0, 3}, 0.1f));
}

}  // namespace
}  // namespace engine
