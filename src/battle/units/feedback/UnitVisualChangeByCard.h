#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Gives the units that are spawned after a certain card was taken an extra piece of gear.
class UnitVisualChangeByCard : public Component {
    void OnEnable() override;

    int abilityId = 0;
    int cardId = 0;
    Ref<SceneObject> visualObject;

    ENGINE_COMPONENT(UnitVisualChangeByCard, Component, (abilityId, cardId, visualObject))
};

}  // namespace brimhold
