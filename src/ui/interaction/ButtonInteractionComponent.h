#pragma once

#include <optional>

#include "ui/interaction/ButtonInteractionData.h"

namespace engine {
class Collider;
}  // namespace engine

namespace brimhold {

class TriggerObserver;

/// A zone that offers its buttons while something of the layer ResourcesInteraction stands in it.
class ButtonInteractionComponent : public Component {
public:
    /// Takes effect the next time the buttons are shown.
    void UpdateData(ButtonInteractionList buttonInteractionDatas) { datas = std::move(buttonInteractionDatas); }
    /// Shows and hides the buttons on offer by their `CanShow`.
    void UpdateConditions(const ButtonInteractionList& buttonInteractionDatas) const;

    void Show();
    void Hide();
    bool IsInteractionNow() const { return isIteraction; }

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<TriggerObserver> triggerObserver;
    std::optional<ButtonInteractionList> datas;
    bool isIteraction = false;

    ENGINE_COMPONENT(ButtonInteractionComponent, Component, (triggerObserver))
};

}  // namespace brimhold
