/*
 * Subscribes once, at creation, to the colliders then found on the object and forwards their
 * contacts with only the other collider, so listeners cannot tell which own collider was touched.
 */
#include "battle/units/targeting/TriggerEventsHandler.h"

#include "engine/physics/Collider.h"

namespace brimhold {

ENGINE_REGISTER(TriggerEventsHandler)

void TriggerEventsHandler::OnCreate() {
    for (const Ref<Collider>& collider : object->GetAll<Collider>()) {
        collider->OnEnter.Add(this, [this](Ref<Collider> other) { OnTriggerEnterEvent.Raise(other); });
        collider->OnStay.Add(this, [this](Ref<Collider> other) { OnTriggerStayEvent.Raise(other); });
        collider->OnExit.Add(this, [this](Ref<Collider> other) { OnTriggerExitEvent.Raise(other); });
    }
}

}  // namespace brimhold
