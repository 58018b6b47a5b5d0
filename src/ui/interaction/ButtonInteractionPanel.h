#pragma once

#include "ui/interaction/ButtonInteractionData.h"

namespace brimhold {

class ButtonInteractionItem;
class ShowableComponent;

/// Shows the buttons of the zone that was entered last, as many as it has items for.
class ButtonInteractionPanel : public Component {
public:
    void Show(const ButtonInteractionList& data, Ref<Component> zone = {});
    /// The buttons stop answering at once, while the panel fades.
    void Hide();
    void UpdateConditions(const ButtonInteractionList& data);
    /// Hides it if it shows this zone's buttons.
    void Withdraw(Ref<Component> zone);

    void ResetItems() { ResetItemsFrom(0); }
    /// The first one for an index that it does not have.
    Ref<ButtonInteractionItem> GetItem(int id) const;

private:
    void OnCreate() override;
    void OnStart() override { Hide(); }
    void ResetItemsFrom(int first);

    Ref<ShowableComponent> showableComponent;
    std::vector<Ref<ButtonInteractionItem>> items;
    /// The items from here on belong to no list.
    int filledCount = 0;
    Ref<Component> currZone;

    ENGINE_COMPONENT(ButtonInteractionPanel, Component, (showableComponent))
};

}  // namespace brimhold
