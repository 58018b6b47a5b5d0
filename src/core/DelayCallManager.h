#pragma once

#include <functional>
#include <unordered_set>

#include "core/Prelude.h"

namespace brimhold {

/// Runs an action once after a delay, and never inside the call that asks for it. Pending calls outlive the scene that
/// scheduled them, unless that scene supplied the host.
class DelayCallManager : public Component {
public:
    /// Names a call, for cancelling it. The default one names none.
    struct DelayCallData {
        int Id = 0;

        void Cancel() const { DelayCallManager::Cancel(Id); }
    };

    /// `scaledTime` counts game time, which stands still in a pause; otherwise real time counts.
    static DelayCallData DelayCall(std::function<void()> action, float delayTime, bool scaledTime = true);

    /// For a method of `owner` or a closure that captures it: the call is dropped if `owner` is destroyed first.
    template <class Owner, class Action>
    requires std::is_class_v<Owner>
    static DelayCallData DelayCall(Owner* owner, Action action, float delayTime, bool scaledTime = true) {
        auto call = [owner = Ref<Owner>(owner), action = std::move(action)]() mutable {
            if (!owner) return;
            if constexpr (std::is_member_function_pointer_v<Action>) {
                std::invoke(action, *owner);
            } else {
                action();
            }
        };
        return DelayCall(std::move(call), delayTime, scaledTime);
    }

    /// Does nothing for a call that has run.
    static void Cancel(int id);
    /// Drops every pending call along with the host.
    static void StopAll();

    /// The host of the waiting calls: one that a loaded scene holds, or else a new one that is kept across scene loads.
    static Ref<DelayCallManager> Instance();

private:
    Routine CallWhenDue(std::function<void()> action, float delayTime, int id, bool scaledTime);

    std::unordered_set<int> pendingIds;

    ENGINE_COMPONENT(DelayCallManager, Component, ())
};

}  // namespace brimhold
