/*
 * Pins down the rules of references, events and per-run state that the rest of the engine builds
 * on. Listeners write marks into a shared string, so the order and number of calls can be read
 * from it. The cases concentrate on changes made during a call: subscribers removed, added or
 * destroyed, the event itself deleted, or a value used while it is still starting.
 */
#include "engine/base/Event.h"

#include <gmock/gmock.h>

#include "engine/base/PerRun.h"

namespace engine {
namespace {

// Holds the string by reference, so the string has to be declared before the listener and outlive
// it.
struct Listener : Tracked {
    Listener(std::string& heard, char mark) : heard(heard), mark(mark) {}
    void Hear() { heard += mark; }
    void HearTimes(int times) { heard.append(times, mark); }

    std::string& heard;
    char mark;
};

TEST(Ref, EmptiesWhenItsTargetDiesAndStaysEmptyWhenTheSlotIsReused) {
    std::string heard;
    std::optional<Listener> target(std::in_place, heard, 'a');
    const Ref<Listener> ref = &*target;
    const Ref<Listener> copy = ref;
    // The new listener is built in the same storage, so the address matches the old one. The
    // reference must tell them apart all the same.
    target.emplace(heard, 'b');

    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_THROW(ref->Hear(), std::logic_error);
    EXPECT_TRUE(ref == copy);
    EXPECT_FALSE(ref == Ref<Listener>(&*target));
}

TEST(Event, SubscribersAreOwnerAndMethod) {
    std::string heard;
    Listener a(heard, 'a'), b(heard, 'b');
    Event<int> event;
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::HearTimes);
    event.Add(&a, &Listener::Hear);
    // Handlers may take fewer arguments than are raised: Hear ignores the 2, HearTimes uses it, so
    // a, bb, a is heard.
    event.Raise(2);
    EXPECT_EQ(std::exchange(heard, ""), "abba");

    // This pair was never subscribed, since b listens with HearTimes, so nothing is removed. The
    // next line takes away only the later of the two entries for a.
    event.Remove(&b, &Listener::Hear);
    event.Remove(&a, &Listener::Hear);
    event.Raise(1);
    EXPECT_EQ(std::exchange(heard, ""), "ab");

    // The listener is already there, so it isn't doubled but moves to the end, turning ab into ba.
    event.AddUnique(&a, &Listener::Hear);
    event.Raise(1);
    EXPECT_EQ(heard, "ba");
}

TEST(Event, ARaiseWalksASnapshotButSkipsTheDestroyed) {
    std::string heard;
    Listener removed(heard, 'r'), added(heard, 'a');
    std::optional<Listener> destroyed(std::in_place, heard, 'd');
    Event<> event;
    event.Add([&] {
        event.Remove(&removed, &Listener::Hear);
        event.AddUnique(&added, &Listener::Hear);
        destroyed.reset();
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(&*destroyed, &Listener::Hear);

    event.Raise();
    // The removed listener is still called, as it was in the list when the raise began; the added
    // one waits for the next raise.
    EXPECT_EQ(heard, "r");
    event.Raise();
    EXPECT_EQ(heard, "ra");
}

TEST(Event, RaisesNestAndSurviveTheEventsOwnDestruction) {
    std::string heard;
    auto event = std::make_unique<Event<int>>();
    // Raises 1 and then 2 from inside the call. The innermost call deletes the event, yet the
    // second handler must still run at each depth on the way out, giving 210.
    event->Add([&](int depth) { depth < 2 ? event->Raise(depth + 1) : event.reset(); });
    event->Add([&](int depth) { heard += std::to_string(depth); });
    event->Raise(0);
    EXPECT_EQ(heard, "210");
}

TEST(Event, AFailureStopsAPlainRaiseButNotAnIsolatedOne) {
    std::string heard;
    Event<> event;
    event.Add([] { throw std::runtime_error("!"); });
    event.Add([&] { heard += 'b'; });

    EXPECT_THROW(event.Raise(), std::runtime_error);
    event.RaiseIsolated([&](const std::exception& failure) { heard += failure.what(); });
    EXPECT_EQ(heard, "!b");
}

extern PerRun<int> counter;
// The starter uses the very value it is starting, which must add 10 to 0 once and not start again
// without end.
PerRun<int> counter{[] { *counter += 10; }};
StaticEvent<> onCount;

TEST(PerRun, StartsOnceEvenWhenReenteredAndIsForgottenWithTheRun) {
    onCount.Add([] { ++*counter; });
    onCount.Raise();
    EXPECT_EQ(*counter, 11);

    RunState::EndRun();
    // Ending the run drops the subscription too, so this raise reaches no one and the counter
    // stays unstarted until it is read below.
    onCount.Raise();
    EXPECT_FALSE(counter.IsStarted());
    EXPECT_EQ(*counter, 10);
}

}  // namespace
}  // namespace engine
