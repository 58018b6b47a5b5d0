#pragma once

#include "core/Prelude.h"
#include "engine/physics/Collider.h"

namespace brimhold {

/// Relays what enters and leaves the trigger colliders of its own object.
class TriggerObserver : public Component {
public:
    Event<Ref<Collider>> TriggerEnter;
    Event<Ref<Collider>> TriggerExit;

private:
    void OnCreate() override;

    ENGINE_COMPONENT(TriggerObserver, Component, ())
};

}  // namespace brimhold
