/*
 * Subscribes once, at creation, to each collider then on the object, and passes on the other
 * collider involved.
 */
#include "core/TriggerObserver.h"

namespace brimhold {

ENGINE_REGISTER(TriggerObserver)

void TriggerObserver::OnCreate() {
    for (const Ref<Collider>& collider : object->GetAll<Collider>()) {
        collider->OnEnter.Add(this, [this](Ref<Collider> other) { TriggerEnter.Raise(other); });
        collider->OnExit.Add(this, [this](Ref<Collider> other) { TriggerExit.Raise(other); });
    }
}

}  // namespace brimhold
