#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Operation.h"

namespace engine {

/// One call that content has attached to an event.
class EventBinding {
public:
    /// Reads one binding or a list of them. `eventArgument` is the type of the event's first argument, if it has one.
    static std::vector<EventBinding> ReadAll(const ContentNode& node, const std::type_info* eventArgument);

    /// The same call for the template copy being made.
    EventBinding Copy() const;
    /// Does nothing once the target is destroyed.
    void Call(const void* eventArgument = nullptr) const;

private:
    EventBinding(const ContentNode& node, const std::type_info* eventArgument);

    const Operation* operation = nullptr;
    Ref<SceneObject> target;
    std::shared_ptr<void> constant;
};

/// An event to which content can attach operations, which run before the subscribers that code adds.
///
///     onClick: ShopWindow.Close
///     onClick: [{call: SceneObject.SetActive, on: ../Tip, with: true}, {call: Counter.Add, on: /, with: 2}]
///
/// `on` is the holder's own object unless given. Without `with`, an operation gets the event's first argument.
template <class... Args>
class SceneEvent : public Event<Args...> {
public:
    void ReadContent(const ContentNode& node) {
        const std::type_info* const argumentTypes[] = {&typeid(Args)..., nullptr};
        for (EventBinding& binding : EventBinding::ReadAll(node, argumentTypes[0])) Bind(std::move(binding));
    }

private:
    friend struct Content<SceneEvent>;

    void Bind(EventBinding binding) {
        bindings.push_back(binding);
        this->Add([binding](const Args&... args) {
            const void* const arguments[] = {&args..., nullptr};
            binding.Call(arguments[0]);
        });
    }

    std::vector<EventBinding> bindings;
};

template <class... Args>
struct Content<SceneEvent<Args...>> {
    static void Read(SceneEvent<Args...>& event, const ContentNode& node) { event.ReadContent(node); }
    static void Copy(SceneEvent<Args...>& to, const SceneEvent<Args...>& from) {
        for (const EventBinding& binding : from.bindings) to.Bind(binding.Copy());
    }
};

}  // namespace engine
