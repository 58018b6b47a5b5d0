#pragma once

#include "ui/interaction/ButtonInteractionData.h"

namespace brimhold {

/// The way to the one `ButtonInteractionPanel`. Without a panel in the scenes it does nothing.
class ButtonInteractionManager {
public:
    static void Show(const ButtonInteractionList& data, Ref<Component> zone = {});
    static void Hide();
    static void UpdateConditions(const ButtonInteractionList& data);
    /// Hides the panel if it shows this zone's buttons.
    static void Withdraw(Ref<Component> zone);
};

}  // namespace brimhold
