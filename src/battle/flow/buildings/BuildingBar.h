#pragma once

#include "core/Prelude.h"

namespace brimhold {

class InGameBuilding;

/// What the bars in front of a building share: a centred fill that is scaled, and shifted to keep its left end still.
class BuildingBar : public Component {
protected:
    float Fill() const { return fillTransform->LocalScale().x; }
    void SetFill(float share) {
        fillTransform->SetLocalScale({share, 1, 1});
        fillTransform->SetLocalPosition(startLocalPosition + Axis::Right * ((share - 1) * fullWidth / 2));
    }

    Ref<Transform> fillTransform;
    Ref<InGameBuilding> building;

private:
    float fullWidth = 0.96f;
    Vec3 startLocalPosition;

    ENGINE_COMPONENT(BuildingBar, Component, (fillTransform, fullWidth, startLocalPosition))
};

}  // namespace brimhold
