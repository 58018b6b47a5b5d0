#pragma once

#include <functional>
#include <string_view>

#include "core/Prelude.h"
#include "engine/base/Strings.h"

namespace brimhold {

/// Finds a static event by its name, among those that a class lists in its `ENGINE_RECORD`.
class EventHandlersCreator {
public:
    using Handler = void (*)();

    /// Both are empty when there is no such event.
    struct Handlers {
        std::function<void(Handler)> subscribe;
        std::function<void(Handler)> unsubscribe;
    };

    template <DescribedRecord Type>
    static Handlers CreateHandlers(std::string_view eventName) {
        namespace describe = boost::describe;
        Handlers handlers;
        boost::mp11::mp_for_each<describe::describe_members<Type, describe::mod_public | describe::mod_static>>(
            [&](auto member) {
                if constexpr (std::derived_from<std::remove_cvref_t<decltype(*member.pointer)>, SubscriberList>) {
                    if (member.name == eventName) handlers = HandlersOf(*member.pointer);
                }
            });
        if (!handlers.subscribe) Log::Error("Event {} not found on {}", eventName, TypeName(typeid(Type)));
        return handlers;
    }

private:
    template <class... Args>
    static Handlers HandlersOf(Event<Args...>& event) {
        return {[&event](Handler handler) { event.Add(handler); },
                [&event](Handler handler) { event.Remove(handler); }};
    }
};

}  // namespace brimhold
