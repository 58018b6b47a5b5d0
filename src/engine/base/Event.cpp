/*
 * Keeps an event's subscribers in a shared vector. Adding and removing go through `Writable`,
 * which first copies a vector that a raise still holds, while `Clear` merely lets go of it. Either
 * way a raise under way walks its list undisturbed.
 */
#include "engine/base/Event.h"

#include <algorithm>

namespace engine {
namespace {

// Initialised at compile time, so static events in other files can register from their
// constructors in any order.
constinit std::vector<SubscriberList*> staticEvents;

}  // namespace

bool SubscriberList::HasSubscribers() const {
    return subscribers && std::ranges::any_of(*subscribers, &Subscriber::IsAlive);
}

void SubscriberList::Append(Subscriber subscriber) {
    auto& list = Writable();
    // Dead owners are swept only when the list would have to grow, which keeps adding cheap.
    if (list.size() == list.capacity()) std::erase_if(list, std::not_fn(&Subscriber::IsAlive));
    list.push_back(std::move(subscriber));
}

void SubscriberList::RemoveLast(Handle owner, const CodeKey& code) {
    if (!subscribers) return;
    // Walking from the back finds the latest match first.
    for (auto index = std::ssize(*subscribers); index-- > 0;) {
        const Subscriber& subscriber = (*subscribers)[index];
        if (subscriber.owner == owner && subscriber.code == code) {
            auto& list = Writable();
            list.erase(list.begin() + index);
            return;
        }
    }
}

void SubscriberList::RemoveAll(const Tracked* owner) {
    if (!subscribers) return;
    std::erase_if(Writable(), [&](const Subscriber& subscriber) { return subscriber.owner == owner->OwnHandle(); });
}

std::vector<SubscriberList::Subscriber>& SubscriberList::Writable() {
    if (!subscribers) {
        subscribers = std::make_shared<std::vector<Subscriber>>();
    } else if (subscribers.use_count() > 1) {
        subscribers = std::make_shared<std::vector<Subscriber>>(*subscribers);
    }
    return *subscribers;
}

void SubscriberList::ClearAtEndOfRun() {
    // Entries are never taken out, so an event must outlive the last `ClearStaticEvents`.
    staticEvents.push_back(this);
}

void SubscriberList::ClearStaticEvents() {
    for (SubscriberList* event : staticEvents) event->Clear();
}

}  // namespace engine
