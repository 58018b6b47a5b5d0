#pragma once

#include "core/Prelude.h"

namespace engine {
class Collider;
}

namespace brimhold {

/// Gathers the contacts of all trigger colliders on its object into one set of events.
class TriggerEventsHandler : public Component {
public:
    Event<Ref<Collider>> OnTriggerEnterEvent;
    Event<Ref<Collider>> OnTriggerStayEvent;
    Event<Ref<Collider>> OnTriggerExitEvent;

private:
    void OnCreate() override;

    ENGINE_COMPONENT(TriggerEventsHandler, Component, ())
};

}  // namespace brimhold
