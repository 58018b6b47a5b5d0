#pragma once

#include <array>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// The part of an event that does not depend on its arguments.
class SubscriberList {
public:
    bool HasSubscribers() const;
    /// Drops every subscription of this owner, closures included.
    void RemoveAll(const Tracked* owner);
    void Clear() { subscribers.reset(); }

    static void ClearStaticEvents();

protected:
    /// The bytes of a function pointer or a method pointer.
    using CodeKey = std::array<std::byte, 2 * sizeof(void*)>;

    struct Subscriber {
        Handle owner;  ///< Not set for a free function.
        CodeKey code{};
        void* target = nullptr;
        std::shared_ptr<void> closure;
        void (*thunk)() = nullptr;

        bool IsAlive() const { return !owner.IsSet() || owner.IsAlive(); }
    };

    template <class Pointer>
    static CodeKey KeyOf(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof(CodeKey));
        CodeKey key{};
        std::memcpy(key.data(), &pointer, sizeof pointer);
        return key;
    }
    template <class Pointer>
    static Pointer PointerOf(const CodeKey& key) {
        Pointer pointer;
        std::memcpy(&pointer, key.data(), sizeof pointer);
        return pointer;
    }

    void Append(Subscriber subscriber);
    void RemoveLast(Handle owner, const CodeKey& code);
    void ClearAtEndOfRun();

    /// Shared with the raises under way and copied before a change, which makes a snapshot free.
    std::shared_ptr<std::vector<Subscriber>> subscribers;

private:
    std::vector<Subscriber>& Writable();
};

/// An ordered list of subscribers. Each takes either all of the event's arguments or none.
///
/// A raise walks a snapshot: a subscriber removed meanwhile still runs, one added meanwhile does not, and one whose
/// owner is destroyed never does, so owners need not unsubscribe when they go. Raises may nest.
template <class... Args>
class Event : public SubscriberList {
public:
    /// Subscribes a method of `owner`, or a closure that lasts as long as `owner`. Adding twice subscribes twice.
    template <class Owner, class Callable>
    void Add(Owner* owner, Callable callable) {
        const Handle handle = Ref<Owner>(owner).TargetHandle();
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            Append({handle, KeyOf(callable), owner, nullptr, Erase(&CallMethod<Owner, Callable>)});
        } else {
            AddClosure(handle, std::move(callable));
        }
    }

    /// Subscribes a free function, or a closure that lasts as long as the event.
    template <class Callable>
    void Add(Callable callable) {
        if constexpr (std::is_pointer_v<Callable>) {
            Append({{}, KeyOf(callable), nullptr, nullptr, Erase(&CallFunction<Callable>)});
        } else {
            AddClosure({}, std::move(callable));
        }
    }

    /// Removes the latest matching subscription, if there is one.
    template <class Owner, class Method, class Class>
    void Remove(Owner* owner, Method Class::*method) {
        RemoveLast(Ref<Owner>(owner).TargetHandle(), KeyOf(method));
    }
    template <class Function>
    void Remove(Function* function) {
        RemoveLast({}, KeyOf(function));
    }

    /// Removes, then adds: the subscriber is there once, and last.
    template <class... Identity>
    void AddUnique(Identity... identity) {
        Remove(identity...);
        Add(identity...);
    }

    /// A subscriber that throws stops those after it.
    void Raise(Args... args) const {
        Walk([&](const Subscriber& subscriber) { Call(subscriber, args...); });
    }

    /// A subscriber that throws is handed to `onFailure`, and the rest still run.
    template <class OnFailure>
    void RaiseIsolated(OnFailure onFailure, Args... args) const {
        Walk([&](const Subscriber& subscriber) {
            try {
                Call(subscriber, args...);
            } catch (const std::exception& failure) {
                onFailure(failure);
            }
        });
    }

    /// The present subscribers as separate calls, for spreading a raise over time.
    std::vector<std::function<void(Args...)>> Snapshot() const {
        std::vector<std::function<void(Args...)>> calls;
        Walk([&](const Subscriber& subscriber) {
            calls.push_back([subscriber](Args... args) {
                if (subscriber.IsAlive()) Call(subscriber, args...);
            });
        });
        return calls;
    }

private:
    using Thunk = void (*)(const Subscriber&, const Args&...);

    static auto Erase(Thunk thunk) { return reinterpret_cast<void (*)()>(thunk); }
    static void Call(const Subscriber& subscriber, const Args&... args) {
        reinterpret_cast<Thunk>(subscriber.thunk)(subscriber, args...);
    }

    template <class Visit>
    void Walk(Visit visit) const {
        if (!subscribers) return;
        const auto snapshot = subscribers;
        for (const Subscriber& subscriber : *snapshot) {
            if (subscriber.IsAlive()) visit(subscriber);
        }
    }

    template <class Closure>
    void AddClosure(Handle owner, Closure closure) {
        Append({owner, {}, nullptr, std::make_shared<Closure>(std::move(closure)), Erase(&CallClosure<Closure>)});
    }

    template <class Callable>
    static void CallWithOrWithout(Callable&& callable, const Args&... args) {
        if constexpr (std::is_invocable_v<Callable, const Args&...>) {
            callable(args...);
        } else {
            callable();
        }
    }
    template <class Function>
    static void CallFunction(const Subscriber& subscriber, const Args&... args) {
        CallWithOrWithout(PointerOf<Function>(subscriber.code), args...);
    }
    template <class Closure>
    static void CallClosure(const Subscriber& subscriber, const Args&... args) {
        CallWithOrWithout(*static_cast<Closure*>(subscriber.closure.get()), args...);
    }
    template <class Owner, class Method>
    static void CallMethod(const Subscriber& subscriber, const Args&... args) {
        auto* const owner = static_cast<Owner*>(subscriber.target);
        const auto method = PointerOf<Method>(subscriber.code);
        if constexpr (std::is_invocable_v<Method, Owner*, const Args&...>) {
            (owner->*method)(args...);
        } else {
            (owner->*method)();
        }
    }
};

/// An event held in a static member. Its subscribers are dropped when the run ends.
template <class... Args>
class StaticEvent : public Event<Args...> {
public:
    StaticEvent() { this->ClearAtEndOfRun(); }
    StaticEvent(const StaticEvent&) = delete;
    StaticEvent& operator=(const StaticEvent&) = delete;
};

}  // namespace engine
