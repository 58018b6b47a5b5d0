#pragma once

#include <string>

#include "core/Prelude.h"

namespace brimhold {

/// Stands beside a model's animator and passes the events of its clips on to the unit that the model belongs to.
class AnimationEventsHandler : public Component {
public:
    Event<const std::string&> OnEvent;
    Event<> OnEnableEvent;
    Event<> OnDisableEvent;

    void SendAnimationEvent(const std::string& eventName) { OnEvent.Raise(eventName); }
    void ClearInvocationList() { OnEvent.Clear(); }

private:
    void OnCreate() override;
    void OnEnable() override { OnEnableEvent.Raise(); }
    void OnDisable() override { OnDisableEvent.Raise(); }

    ENGINE_COMPONENT(AnimationEventsHandler, Component, ())
};

}  // namespace brimhold
