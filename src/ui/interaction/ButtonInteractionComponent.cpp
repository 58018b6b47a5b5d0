/*
 * Turns the enter and exit events of a trigger into calls that show and hide this zone's buttons
 * through ButtonInteractionManager. The flag isIteraction remembers which of the two came last,
 * and condition updates pass only while it is set.
 */
#include "ui/interaction/ButtonInteractionComponent.h"

#include "core/TriggerObserver.h"
#include "engine/physics/Collider.h"
#include "ui/interaction/ButtonInteractionManager.h"

namespace brimhold {
namespace {

bool Interacts(Ref<Collider> collider) {
    return collider->object->layer.Name() == "ResourcesInteraction";
}

}  // namespace

ENGINE_REGISTER(ButtonInteractionComponent)

void ButtonInteractionComponent::OnStart() {
    triggerObserver->TriggerEnter.Add(this, [this](Ref<Collider> other) {
        if (Interacts(other)) Show();
    });
    triggerObserver->TriggerExit.Add(this, [this](Ref<Collider> other) {
        if (Interacts(other)) Hide();
    });
}

void ButtonInteractionComponent::OnDestroy() {
    // Withdraw names the zone, so the panel stays open if it has since been given another zone's
    // buttons.
    if (isIteraction) ButtonInteractionManager::Withdraw(this);
}

void ButtonInteractionComponent::UpdateConditions(const ButtonInteractionList& buttonInteractionDatas) const {
    if (isIteraction) ButtonInteractionManager::UpdateConditions(buttonInteractionDatas);
}

void ButtonInteractionComponent::Show() {
    isIteraction = true;
    // Without data the zone still counts as entered, but the panel is left as it is.
    if (datas) ButtonInteractionManager::Show(*datas, this);
}

void ButtonInteractionComponent::Hide() {
    isIteraction = false;
    ButtonInteractionManager::Hide();
}

}  // namespace brimhold
