/*
 * Records what trigger colliders report and compares it, step by step, with the expected lines.
 * AddTrigger subscribes listeners that write a plus sign and the other object's name on entering
 * and a minus sign on leaving, AddUnit places something to be found, and Next runs one fixed step
 * and hands over what was heard. Changes made between two calls to Next are therefore seen
 * together by one step. The order of the lines matters as much as their content.
 */
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class TriggerTest : public EngineTest {
protected:
    Ref<SphereCollider> AddTrigger(std::string_view layer, float radius) {
        const auto trigger =
            Spawn(fmt::format("{{layer: {}, SphereCollider: {{isTrigger: true, radius: {}}}}}", layer, radius))
                ->Get<SphereCollider>();
        trigger->OnEnter.Add([this](Ref<Collider> other) { heard.push_back("+" + other->object->name); });
        trigger->OnExit.Add([this](Ref<Collider> other) { heard.push_back("-" + other->object->name); });
        return trigger;
    }

    // The capsule's radius of 0.25 matters for the numbers in the tests: a unit at z = 5 begins at
    // z = 4.75.
    Ref<Collider> AddUnit(std::string name, float z) {
        const auto unit = Spawn("{layer: Unit, CapsuleCollider: {radius: 0.25, height: 2}}");
        unit->name = std::move(name);
        unit->transform->SetPosition({0, 0, z});
        return unit->Get<Collider>();
    }

    /// What the triggers hear in the next fixed step.
    Lines Next() {
        Step(1, Time::FixedStep);
        // The exchange empties the record, so each result covers a single step.
        return std::exchange(heard, {});
    }

    Lines heard;
};

TEST_F(TriggerTest, EntersStaysAndLeavesWithPairedLayersOnly) {
    const auto search = AddTrigger("Search", 3);
    search->OnStay.Add([this](Ref<Collider> other) { heard.push_back("=" + other->object->name); });
    const auto unit = AddUnit("a", 2);
    Spawn("{layer: Ground, BoxCollider: {}}");
    // This second trigger overlaps the first but not the unit. Neither trigger may report the
    // other, and the ground box must stay unheard as well.
    AddTrigger("Search", 1)->transform->SetPosition({0, 0, -2});

    EXPECT_EQ(Next(), Lines{"+a"});
    // Staying is reported from the step after the entry, not together with it.
    EXPECT_EQ(Next(), Lines{"=a"});
    // The unit's near side is now at 3.05, just outside the radius of 3.
    unit->transform->SetPosition({0, 0, 3.3f});
    EXPECT_EQ(Next(), Lines{"-a"});
    EXPECT_EQ(Next(), Lines{});
}

TEST_F(TriggerTest, ARadiusChangeRaisesOnlyWhatItChanges) {
    const auto search = AddTrigger("Search", 6);
    AddUnit("near", 5);
    AddUnit("far", 10);
    EXPECT_EQ(Next(), Lines{"+near"});

    const struct {
        float radius;
        // The far unit begins at 9.75 and the near one at 4.75. Hence 15 takes in both, 6 loses
        // the far one, 4.8 still touches the near one and 4.7 does not. Repeating 15 raises
        // nothing.
        Lines expected;
    } changes[] = {{15, {"+far"}}, {15, {}}, {6, {"-far"}}, {4.8f, {}}, {4.7f, {"-near"}}};
    for (const auto& change : changes) {
        search->radius = change.radius;
        EXPECT_EQ(Next(), change.expected) << change.radius;
    }
}

TEST_F(TriggerTest, DisablingEitherSideForgetsThePairWithoutAnExit) {
    const auto search = AddTrigger("Search", 3);
    const auto unit = AddUnit("a", 1);
    // Uses up the first entry, so that the loop starts with a known pair.
    Next();

    for (const Ref<Collider> side : {Ref<Collider>(search), unit}) {
        side->SetEnabled(false);
        // The pair is dropped silently: no exit is heard, whichever side was disabled.
        EXPECT_EQ(Next(), Lines{});
        side->SetEnabled(true);
        EXPECT_EQ(Next(), Lines{"+a"});

        side->object->SetActive(false);
        // Switched off and on with no step in between, the object still loses the pair, so the
        // entry is heard again.
        side->object->SetActive(true);
        EXPECT_EQ(Next(), Lines{"+a"});
    }
}

TEST_F(TriggerTest, ContactsComeInTheOrderOfEnabling) {
    AddTrigger("Search", 9);
    const auto first = AddUnit("a", 1);
    AddUnit("b", 3);
    AddUnit("c", 2);
    first->SetEnabled(false);
    // Enabling again moves the unit to the end of the line. Distance plays no part, as b comes
    // before the nearer c.
    first->SetEnabled(true);
    EXPECT_EQ(Next(), (Lines{"+b", "+c", "+a"}));
}

TEST_F(TriggerTest, WhatAContactDestroysTakesNoFurtherPart) {
    const auto search = AddTrigger("Search", 9);
    AddUnit("a", 1);
    const auto b = AddUnit("b", 2);
    const auto c = AddUnit("c", 3);
    AddUnit("d", 4);
    // This listener runs after the recording one, so a contact is noted before anything is
    // destroyed. At a it removes b, which is then never reported; at c it removes the trigger
    // itself, which ends the round before d.
    search->OnEnter.Add([&](Ref<Collider> other) { DestroyNow(other == c ? search->object : b->object); });

    EXPECT_EQ(Next(), (Lines{"+a", "+c"}));
    EXPECT_FALSE(search);
    EXPECT_EQ(Next(), Lines{});
}

TEST_F(TriggerTest, AFailingListenerStopsNoOtherContact) {
    AddTrigger("Search", 9)->OnEnter.Add([] { throw std::runtime_error("broken"); });
    AddUnit("a", 1);
    AddUnit("b", 2);
    EXPECT_EQ(Next(), (Lines{"+a", "+b"}));
    // The listener throws once for each unit, and both faults are caught and counted without
    // cutting the step short.
    EXPECT_EQ(TakeFaults(), 2);
}

TEST_F(TriggerTest, AComponentMadeInAContactStartsBeforeItHearsTheNext) {
    struct Listener : Component {
        Lines calls;
        void OnCreate() override {
            // Added while the contact with a is being raised, this listener does not hear that
            // one, only the next with b.
            object->Get<Collider>()->OnEnter.Add(this, [this] { calls.push_back("contact"); });
        }
        void OnStart() override { calls.push_back("start"); }
    };
    const auto search = AddTrigger("Search", 9);
    AddUnit("a", 1);
    AddUnit("b", 2);
    Ref<Listener> listener;
    search->OnEnter.Add([&] {
        // Created at the first contact only. Its OnStart must run before b is reported, which
        // gives start and then contact.
        if (!listener) listener = search->object->Add<Listener>();
    });

    Next();
    EXPECT_EQ(listener->calls, (Lines{"start", "contact"}));
}

TEST_F(TriggerTest, AProjectileHitsWhatItCrossedNearestFirst) {
    const auto shot = AddTrigger("Projectile", 0.1f);
    AddUnit("far", 2);
    AddUnit("near", 1);
    Spawn("{layer: Unit, position: [0, 0, 3], BoxCollider: {size: [6, 2, 0.1]}}")->name = "wall";
    // The unit stands 0.4 to the side, while shot and capsule reach only 0.1 + 0.25 = 0.35, so the
    // path misses it.
    AddUnit("aside", 2)->transform->Translate({0.4f, 0, 0});
    // This step fixes where the path begins; the shot touches nothing there.
    EXPECT_EQ(Next(), Lines{});

    shot->transform->SetPosition({0, 0, 4});
    // The shot jumps from z = 0 to 4 within one step and still reports what lay between. The order
    // follows the path, not the enabling, since far was added before near.
    EXPECT_EQ(Next(), (Lines{"+near", "+far", "+wall"}));
}

TEST_F(TriggerTest, NeitherAReusedProjectileNorASearchSphereSweeps) {
    const auto shot = AddTrigger("Projectile", 0.1f);
    const auto search = AddTrigger("Search", 0.1f);
    AddUnit("between", 2);
    Next();

    shot->object->SetActive(false);
    // Reactivation makes the projectile forget where it was, so the jump to z = 4 is a new start
    // and not a path. The search sphere jumps without any reset, as its layer does not sweep.
    shot->object->SetActive(true);
    shot->transform->SetPosition({0, 0, 4});
    search->transform->SetPosition({0, 0, 4});
    EXPECT_EQ(Next(), Lines{});
}

TEST_F(TriggerTest, CollidersGoWithTheirSceneAndTheirRun) {
    // The second round repeats the first after a restart, so a collider or contact left over from
    // the first would show up in it.
    for (int run = 0; run < 2; ++run) {
        AddScene("Level", "/a: {layer: Unit, SphereCollider: {}}");
        // The trigger has to survive the scene changes, as it is the one listening.
        Scenes::KeepAcrossLoads(AddTrigger("Search", 3)->object);
        Scenes::LoadNow("Level");
        EXPECT_EQ(Next(), Lines{"+a"});

        Scenes::Unload("Level");
        // Unloading takes the unit away without an exit, and its successor enters as a new one.
        EXPECT_EQ(Next(), Lines{});
        Scenes::LoadNow("Level");
        EXPECT_EQ(Next(), Lines{"+a"});
        Restart();
    }
}

}  // namespace
}  // namespace engine
