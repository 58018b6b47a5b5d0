#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"
#include "engine/render/Sprite.h"
#include "services/stock/Cost.h"

namespace brimhold {

enum class ButtonInteractionType { Resource, Ad, Free };
ENGINE_ENUM(ButtonInteractionType, Resource, Ad, Free)

/// One thing that a zone offers, as its owner describes it. A kind of button leaves the others' fields out.
struct ButtonInteractionData {
    using Action = std::function<void()>;

    ButtonInteractionType Type = ButtonInteractionType::Resource;
    /// Follows a tap, or the advertisement that the tap showed.
    Action OnButtonClick;
    /// Without it the button only takes taps.
    Action OnButtonHold;
    /// Only shown: the actions take the payment.
    Cost NeedCost;
    engine::Sprite Sprite;
    /// The caption of a free button.
    std::string AdditionalText;
    bool CanShow = false;
    bool NeedGlow = false;
    std::string PlacementName;
};

using ButtonInteractionList = std::vector<ButtonInteractionData>;

}  // namespace brimhold
