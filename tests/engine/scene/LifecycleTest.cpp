/*
 * Records the order in which component callbacks run and compares it with an expected line of
 * text. Witness raises a static event from each of its callbacks, and the fixture's listener joins
 * these into one string that TakeCalls hands over and empties. When hooks a reaction onto a named
 * callback, so tests can switch off, destroy or create objects in the middle of the engine's work.
 * Step runs a frame, which is when starts, updates, delayed destruction and scene changes take
 * place.
 */
#include "engine/scene/SceneEvent.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Hears "object.callback" from every witness.
StaticEvent<const std::string&> onCallback;

// Is not a component itself, so it tests searching by an interface that a component merely
// implements.
struct Marked {
    virtual ~Marked() = default;
};

// The fields last and partner are set from YAML; last moves its creation behind the others.
class Witness : public Component, public Marked {
public:
    void Ping() { Tell("ping"); }

    bool last = false;
    Ref<Witness> partner;

private:
    void Tell(const char* callback) { onCallback.Raise(object->name + '.' + callback); }
    bool CreatesLast() const override { return last; }
    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnUpdate() override { Tell("update"); }
    void OnDisable() override { Tell("disable"); }
    // Tells whether the partner still exists at this moment, which shows whether objects destroyed
    // together can still reach each other.
    void OnDestroy() override { Tell(partner ? "destroy+partner" : "destroy"); }

    ENGINE_COMPONENT(Witness, Component, (last, partner))
};
ENGINE_REGISTER(Witness)
ENGINE_OPERATIONS(Witness, Ping)

class LifecycleTest : public EngineTest {
protected:
    // This listener is added before those of When, so a callback is recorded ahead of whatever its
    // reaction sets off.
    LifecycleTest() {
        onCallback.Add([this](const std::string& line) { calls += (calls.empty() ? "" : " ") + line; });
    }
    // Ending the run can raise callbacks that append to calls, so it has to happen while that
    // member still exists. The base destructor would be too late.
    ~LifecycleTest() override { EndRun(); }

    std::string TakeCalls() { return std::exchange(calls, ""); }

    /// Loads a scene and lets everything in it start.
    void Begin(std::string yaml) {
        // The creation, start and first update are thrown away, so tests record only what they
        // cause themselves.
        AddScene("Test", std::move(yaml));
        Scenes::LoadNow("Test");
        Step();
        TakeCalls();
    }

    static void When(std::string callback, std::function<void()> reaction) {
        onCallback.Add([=](const std::string& line) {
            if (line == callback) reaction();
        });
    }

    // Includes inactive objects, since several tests need to switch them back on.
    static Ref<SceneObject> Named(std::string_view name) { return Scenes::FindObject(name, Include::Inactive); }

    std::string calls;
};

TEST_F(LifecycleTest, AllAreCreatedInOrderBeforeTheActiveOnesEnableAndStart) {
    AddScene("Test", R"(
/A: {StartEvent: {onStart: Witness.Ping}, Witness: {last: true}}
/B: {active: false, Witness: }
/C: {Witness: }
)");
    Scenes::LoadNow("Test");
    // B is created although inactive, but gets neither enable nor start. A is created last yet
    // keeps its place in the enabling order.
    EXPECT_EQ(TakeCalls(), "B.create C.create A.create A.enable C.enable");
    Step();
    // All starts come before the first update, and StartEvent pings only after the updates.
    EXPECT_EQ(TakeCalls(), "A.start C.start A.update C.update A.ping");

    Named("B")->SetActive(true);
    Named("C")->Get<Witness>()->SetEnabled(false);
    Time::SetScale(0);
    Step();
    // Switching takes effect at once, while B's start waits for the frame. Scale 0 does not stop
    // updates; it only makes their delta zero.
    EXPECT_EQ(TakeCalls(), "B.enable C.disable B.start A.update B.update");
    EXPECT_EQ(Time::Delta(), 0);
}

TEST_F(LifecycleTest, DisableComesThroughAncestorsAndReparentingAndStartComesOnce) {
    Begin("{/Parent: {/A: {Witness: }}, /Off: {active: false}}");
    Named("Parent")->SetActive(false);
    Named("Parent")->SetActive(true);
    // Moving under an inactive parent disables at once, and moving out enables again. A has
    // already started, so no second start follows.
    Named("A")->transform->SetParent(Named("Off")->transform);
    Step();
    Named("A")->transform->SetParent(nullptr);
    Step();
    EXPECT_EQ(TakeCalls(), "A.disable A.enable A.disable A.enable A.update");
}

TEST_F(LifecycleTest, AComponentThatSwitchesItsObjectOffWhileEnablingKeepsTheRestOff) {
    Begin("/A: {active: false, Witness: , /B: {Witness: }}");
    // The object goes inactive before its child's turn, so B must get neither enable nor disable.
    When("A.enable", [] { Named("A")->SetActive(false); });
    Named("A")->SetActive(true);
    Step();
    EXPECT_EQ(TakeCalls(), "A.enable A.disable");
}

TEST_F(LifecycleTest, DestructionWaitsForTheFramesEndAndForItsDelay) {
    // Each partner points at the other, the child's by the path to its parent, to test references
    // in both directions.
    Begin("{/A: {Witness: {partner: B}, /B: {Witness: {partner: ..}}}, /C: {Witness: }}");
    const Ref<SceneObject> a = Named("A"), b = Named("B"), c = Named("C");
    // Both are still updated in this frame. B is destroyed with its parent and on its own account,
    // but must report it once. Both are disabled before either is destroyed, which keeps the
    // partners reachable.
    Destroy(a);
    Destroy(b);
    Destroy(c->Get<Witness>(), 0.5f);
    EXPECT_TRUE(a);
    Step();
    EXPECT_EQ(TakeCalls(), "A.update B.update C.update A.disable B.disable A.destroy+partner B.destroy+partner");
    EXPECT_FALSE(a || b);

    RunFor(0.4f);
    EXPECT_TRUE(c->Get<Witness>());
    RunFor(0.2f);
    EXPECT_FALSE(c->Get<Witness>());
}

TEST_F(LifecycleTest, AnObjectMayBeDestroyedInsideItsOwnCallbacks) {
    Begin("/Top: {Witness: , /A: {Witness: }, /B: {Witness: }}");
    // The reactions nest: A dies in its own update, its destroy callback removes the parent, and
    // B's adds a child to an object already being destroyed. B gets no update, and Late is created
    // and destroyed without being enabled.
    When("A.update", [] { DestroyNow(Named("A")); });
    When("A.destroy", [] { DestroyNow(Named("Top")); });
    When("B.destroy", [] { SceneObject::Create("Late", Named("B")->transform)->Add<Witness>(); });
    Step();
    EXPECT_EQ(TakeCalls(),
              "Top.update A.update A.disable A.destroy Top.disable B.disable Top.destroy B.destroy Late.create "
              "Late.destroy");
    EXPECT_THAT(Scenes::Roots(Include::Inactive), testing::IsEmpty());
}

TEST_F(LifecycleTest, AThrowingCallbackIsAFaultAndTheFrameGoesOn) {
    Begin("{/A: {Witness: }, /B: {Witness: }}");
    // Using an empty reference throws. The engine counts one fault, and B still gets its update.
    When("A.update", [] { Ref<Witness>()->Ping(); });
    Step();
    EXPECT_EQ(TakeCalls(), "A.update B.update");
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(LifecycleTest, LookUpsGoDepthFirstByInterfaceAndCanSkipTheInactive) {
    Begin("/Top: {/Off: {active: false, Witness: }, /Mid: {/Deep: {Witness: , /Leaf: }}, /Near: {Witness: }}");
    // Marked has no object member, so the result is converted back to Witness to get the name.
    const auto nameOf = [](Ref<Marked> found) { return found.As<Witness>()->object->name; };
    // Off is skipped as inactive, and Deep comes before Near because a branch is followed to its
    // end first. Get, checked last, looks only at the object itself.
    EXPECT_EQ(nameOf(Named("Top")->GetInChildren<Marked>()), "Deep");
    EXPECT_EQ(nameOf(Scenes::Find<Marked>(Include::Inactive)), "Off");
    EXPECT_EQ(nameOf(Named("Leaf")->GetInParents<Marked>()), "Deep");
    EXPECT_EQ(Scenes::FindAll<Witness>().size(), 2u);
    EXPECT_FALSE(Named("Top")->Get<Marked>());
}

TEST_F(LifecycleTest, ScenesComeAndGoOnALaterFrameWithTheObjectsThatJoinedThem) {
    Begin("/First:");
    AddScene("Level", "{/Ground: {position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}, /Kept: }");
    Scenes::Load("Level", [&] { calls += "loaded"; });
    // Load only queues the scene; its objects and the call to the function come with the next
    // frame.
    EXPECT_FALSE(Named("Ground"));
    Step();
    EXPECT_EQ(TakeCalls(), "loaded");

    const Ref<SceneObject> loose = SceneObject::Create("Loose"), joined = SceneObject::Create("Joined");
    joined->transform->SetPosition({5, 0, 0});
    joined->transform->SetParent(Named("Ground")->transform);
    // Joined keeps its world position, 4 units from Ground along x. Ground's quarter turn makes
    // that its forward axis and its scale of 2 halves the distance, hence a local z of 2.
    EXPECT_LT(Distance(joined->transform->LocalPosition(), {0, 0, 2}), 1e-5f);
    EXPECT_LT(Distance(joined->transform->WorldScale(), Vec3(1)), 1e-5f);
    Named("Ground")->transform->Translate(Axis::Up);
    EXPECT_LT(Distance(joined->transform->Position(), {5, 1, 0}), 1e-5f);
    // Ground is already the parent of joined, so this would close a loop.
    EXPECT_THROW(Named("Ground")->transform->SetParent(joined->transform), std::logic_error);

    Scenes::KeepAcrossLoads(Named("Kept"));
    // Unloading waits for the next frame. Joined goes with the scene of its new parent, while Kept
    // was taken out of it and Loose never belonged to it.
    Scenes::Unload("Level");
    EXPECT_TRUE(joined);
    Step();
    EXPECT_FALSE(joined);
    EXPECT_TRUE(loose && Named("Kept"));
    EXPECT_THAT(Scenes::LoadedNames(), testing::ElementsAre("Test"));
}

TEST_F(LifecycleTest, ARestartDestroysTheScenesAndBeginsAfresh) {
    Begin("{/A: {Witness: {partner: /B}}, /B: {Witness: {partner: /A}}}");
    const Ref<SceneObject> old = Named("A");
    Restart();
    // Both are disabled before the first is destroyed, so the two still find each other.
    EXPECT_EQ(TakeCalls(), "A.disable B.disable A.destroy+partner B.destroy+partner");
    EXPECT_EQ(Time::Frame(), 0);

    Spawn("Witness:");
    EXPECT_FALSE(old);
    // A restart also drops the event's listeners, so the new witness is not recorded. The old
    // reference must stay empty even though new objects exist.
    EXPECT_EQ(TakeCalls(), "");
}

}  // namespace
}  // namespace engine
