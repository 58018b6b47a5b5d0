#pragma once

#include <optional>

#include "battle/flow/markers/TargetLocationDataManager.h"
#include "engine/scene/SceneEvent.h"
#include "ui/interaction/ButtonInteractionData.h"

namespace brimhold {

/// A place in the playground: it gives the zone beside it its buttons, and has a marker point to it.
class PlaygroundStation : public Component {
public:
    struct Offer {
        ButtonInteractionType type = ButtonInteractionType::Free;
        Sprite icon;
        std::string caption;
        /// Of a tap and of a hold alike.
        Cost price;
        bool glows = false;
        SceneEvent<> onTap;
        std::optional<SceneEvent<>> onHold;

        ENGINE_RECORD(Offer, (type, icon, caption, price, glows, onTap, onHold))
    };

private:
    void OnStart() override;
    ButtonInteractionData::Action Sale(Cost price, const SceneEvent<>& delivery);

    TargetLocationType marker = TargetLocationType::Activity;
    std::vector<Offer> offers;

    ENGINE_COMPONENT(PlaygroundStation, Component, (marker, offers))
};

}  // namespace brimhold
