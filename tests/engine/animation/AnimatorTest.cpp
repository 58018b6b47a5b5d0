/*
 * Plays a small rig made for these tests and checks states, triggers, clip events and bone poses
 * against values that can be worked out by hand. Parameters set on the Animator take effect in the
 * next step, which first follows transitions and then advances the clips, so the step lengths
 * decide which events fire. The fixture joins event names into one string, where order and
 * repetition both show.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/BoneFollower.h"
#include "engine/animation/Rig.h"
#include "engine/platform/Assets.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr const char* Crane = R"(
bones:
  Mast: {at: [0, 1, 0]}
  Hook: {parent: Mast, at: [0, 1, 2]}
bools: [Busy]
triggers: [Break, Drop]
floats: {Speed: 1}
layers:
  Base:
    any: [{to: Broken, when: [Break], fade: 0}]
    states:
      Idle: {exits: [{to: Spin, when: [Busy], fade: 0}]}
      Spin: {clip: Spin, speed: Speed, exits: [{to: Idle, unless: [Busy], fade: 0.2}]}
      Broken: {final: true}
  Top:
    any: [{to: None, when: [Break], fade: 0}]
    states:
      None: {exits: [{to: Drop, when: [Drop], fade: 0}]}
      Drop: {clip: Drop, exits: [{to: None, atEnd: true}]}
clips:
  Spin: {seconds: 0.4, loop: true, events: {b: 0.6, a: 0}, turn: {Mast: [[0, 0, 0, 0], [1, 0, 360, 0]]}}
  Drop: {seconds: 0.3, events: {d: 1}, move: {Hook: [[0, 0, -1, 0]]}}
  Lift: {seconds: 0.3, events: {l: 0.5}}
)";

class Animating : public EngineTest {
protected:
    Animating() {
        Assets::Provide("Rigs/Crane.yaml", Crane);
        animator->SetRig("Crane");
        animator->OnClipEvent.Add([this](const std::string& name) { events += name; });
    }

    void Tenths(int count) { Step(count, 0.1f); }
    // Hook is the second bone, hence index 1, and column 3 of its matrix holds its position in the
    // model.
    float HookDistanceTo(Vec3 point) { return Distance(animator->Pose()[1][3], point); }

    Ref<SceneObject> model = SceneObject::Create("Model");
    Ref<Animator> animator = model->Add<Animator>();
    std::string events;
};

TEST_F(Animating, EventsFireInOrderOnEveryLoopOfALongFrame) {
    animator->SetBool("Busy", true);
    Tenths(3);
    EXPECT_EQ(events, "ab");
    animator->SetFloat("Speed", 5);
    // At speed 5 this frame covers 1.2 seconds of the clip, from 0.3 to 1.5. That passes a at 0.4,
    // 0.8 and 1.2 and b at 0.64, 1.04 and 1.44, so three more pairs follow the first.
    Step(1, 0.24f);
    EXPECT_EQ(events, "abababab");
}

TEST_F(Animating, NoSpeedHangsTheFrameOrBreaksThePose) {
    animator->SetBool("Busy", true);
    for (const float speed : {0.f, -1.f, NAN, INFINITY}) {
        animator->SetFloat("Speed", speed);
        Step();
        // Turning about Mast keeps Hook 2 units from it at any angle, so the check holds wherever
        // the clip stands, while a pose spoiled by NAN fails it.
        EXPECT_NEAR(HookDistanceTo({0, 1, 0}), 2, 1e-3f) << speed;
    }
}

TEST_F(Animating, ATriggerWaitsForItsTransitionAndMovesEveryLayerOnce) {
    animator->SetTrigger("Drop");
    Tenths(1);
    // Drop is already playing and has no exit for this trigger, so it stays set until the layer is
    // back in None and then starts a second Drop.
    animator->SetTrigger("Drop");
    Tenths(12);
    EXPECT_EQ(events, "dd");

    animator->SetTrigger("Drop");
    Tenths(1);
    // Both layers wait for Break, and one trigger must move each of them.
    animator->SetTrigger("Break");
    Tenths(1);
    EXPECT_EQ(animator->State(0), "Broken");
    EXPECT_EQ(animator->State(1), "None");
}

TEST_F(Animating, UnknownNamesAndWrongKindsAreIgnored) {
    animator->SetBool("Missing", true);
    // Break is a trigger and Speed a float, so setting them as bools must neither fire the one nor
    // change the other.
    animator->SetBool("Break", true);
    animator->SetBool("Speed", false);
    animator->Play("Missing");
    Step();
    EXPECT_EQ(animator->State(), "Idle");
    EXPECT_EQ(animator->State(2), "");
    EXPECT_EQ(animator->Float("Speed"), 1);
    EXPECT_FALSE(animator->HasParameter("Missing"));
    EXPECT_FALSE(animator->ReplaceClip("Drop", "Missing"));
}

TEST_F(Animating, DisablingAndEnablingStartsAfreshWithoutPlayingTwice) {
    animator->SetBool("Busy", true);
    animator->SetFloat("Speed", 9);
    animator->SetTrigger("Break");
    Step();
    animator->SetTrigger("Drop");
    // Deactivating forgets states, parameters and pending triggers, and a trigger set while
    // inactive is lost as well. Otherwise Broken, which is final, could never be left.
    model->SetActive(false);
    animator->SetTrigger("Break");
    model->SetActive(true);
    Step();
    EXPECT_EQ(animator->State(0), "Idle");
    EXPECT_EQ(animator->State(1), "None");

    animator->SetEnabled(false);
    Step();
    animator->SetEnabled(true);
    animator->SetBool("Busy", true);
    // Two tenths at speed 1 reach only a. The earlier speed of 9, or an animator stepped twice a
    // frame, would also pass b at 0.24.
    Tenths(2);
    EXPECT_EQ(events, "a");
}

TEST_F(Animating, AnEventThatResetsOrDestroysTheAnimatorIsItsLast) {
    // Destroying the model has to come last, since no later case could use the animator.
    const std::function<void()> interruptions[] = {[&] { animator->Play("Idle"); }, [&] { animator->SetRig("Crane"); },
                                                   [&] { DestroyNow(model); }};
    const std::function<void()>* interrupt = nullptr;
    animator->OnClipEvent.Add([&] { (*interrupt)(); });
    for (const auto& interruption : interruptions) {
        interrupt = &interruption;
        events.clear();
        animator->SetBool("Busy", true);
        // The frame is long enough to pass b at 0.24 too, so b would be heard if the animator went
        // on after the interruption.
        Step(1, 0.25f);
        EXPECT_EQ(events, "a");
    }
    // One more frame checks that nothing still tries to step the destroyed animator.
    Step();
}

TEST_F(Animating, AReplacedClipPlaysInItsSlotOnThatAnimatorOnly) {
    const Ref<Animator> other = SceneObject::Create("Other")->Add<Animator>();
    other->SetRig("Crane");
    other->OnClipEvent.Add([&](const std::string& name) { events += name; });
    EXPECT_TRUE(animator->ReplaceClip("Drop", "Lift"));
    animator->SetTrigger("Drop");
    other->SetTrigger("Drop");
    Tenths(5);
    // Lift fires l halfway, at 0.15 seconds, ahead of the d that the untouched animator fires at
    // the end of its 0.3.
    EXPECT_EQ(events, "ld");
}

TEST_F(Animating, ThePoseChainsBonesLaysLayersOverAndFades) {
    EXPECT_LT(HookDistanceTo({0, 1, 2}), 1e-3f);
    animator->SetBool("Busy", true);
    animator->SetTrigger("Drop");
    Tenths(1);
    // A quarter turn of Mast carries Hook to (2, 1, 0), and the Drop layer then lowers it by 1.
    EXPECT_LT(HookDistanceTo({2, 0, 0}), 1e-3f);
    animator->SetBool("Busy", false);
    Tenths(1);
    // Half of the 0.2 second fade has passed, so Mast stands midway between 90 and 0 degrees. At
    // 45 degrees the 2 units split into the root of 2 on each axis.
    EXPECT_LT(HookDistanceTo({std::sqrt(2.f), 0, std::sqrt(2.f)}), 1e-3f);
}

TEST_F(Animating, AFollowerRidesItsBoneInTheWorld) {
    model->transform->SetPosition({10, 0, 0});
    model->transform->SetLocalScale(Vec3(2));
    const Ref<SceneObject> load = SceneObject::Create("Load", model->transform);
    load->Add<BoneFollower>([](BoneFollower& follower) {
        follower.bone = "Hook";
        follower.offset = {0, 0, 1};
    });
    animator->SetBool("Busy", true);
    Tenths(1);
    // Hook is at (2, 1, 0) after a quarter turn, and the offset, turned along with the bone, adds
    // 1 on x. Scaling (3, 1, 0) by 2 and adding the model's 10 gives (16, 2, 0).
    EXPECT_LT(Distance(load->transform->Position(), {16, 2, 0}), 1e-3f);
    EXPECT_LT(Distance(load->transform->Forward(), Axis::Right), 1e-3f);
}

TEST_F(Animating, AVariantChangesOnlyWhatItNames) {
    // The null removes the inherited event a, while b and the turn of Spin stay as in Crane.
    Assets::Provide("Rigs/Tall.yaml", "{from: Crane, bones: {Hook: {at: [0, 5, 2]}}, clips: {Spin: {events: {a: ~}}}}");
    animator->SetRig("Tall");
    animator->SetBool("Busy", true);
    Tenths(3);
    EXPECT_EQ(events, "b");
    EXPECT_LT(HookDistanceTo({-2, 5, 0}), 1e-3f);
}

TEST_F(Animating, AFaultyRigIsAnErrorThatNamesItsPlace) {
    const struct {
        const char *yaml, *problem;
    } cases[] = {
        {"bones: {Mast: {parent: Hook}}", "no earlier bone 'Hook'"},
        {"clips: {Spin: {turn: {Jib: []}}}", "no bone 'Jib'"},
        {"clips: {Spin: {seconds: 0}}", "more than 0"},
        {"clips: {Spin: {turn: {Mast: [[0.5, 0, 0, 0], [0.2, 0, 0, 0]]}}}", "must rise"},
        {"layers: {Top: {any: [{to: Nowhere}]}}", "no state 'Nowhere'"},
        {"layers: {Top: {any: [{to: None, when: [Speed]}]}}", "bool or a trigger"},
        {"bools: [Busy, Drop, Drop]", "declared twice"},
    };
    for (const auto& c : cases) {
        // The same name is provided anew for each case, so a rig that failed to load must not be
        // remembered under it.
        Assets::Provide("Rigs/Faulty.yaml", std::string("from: Crane\n") + c.yaml);
        EXPECT_THAT([] { Rig::Named("Faulty"); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(c.problem)));
    }
}

}  // namespace
}  // namespace engine
