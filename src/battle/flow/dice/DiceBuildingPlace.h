#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace brimhold {

/// The spot above a building where the centre of a die comes to rest. One die at a time may head for it.
class DiceBuildingPlace : public Component {
public:
    void Init();

    bool IsFree() const { return isFree; }
    void SetPlace() { isFree = false; }
    void UnsetPlace() { isFree = true; }

    /// Squashes the building under the die's weight.
    void PlayBumpBuildingAnim();

private:
    Ref<Transform> view;

    Vec3 startScale{1};
    Tween bump;
    bool isFree = false;

    ENGINE_COMPONENT(DiceBuildingPlace, Component, (view))
};

/// Marks a point that a die could jump to.
class DiceJumpPlace : public Component {
    ENGINE_COMPONENT(DiceJumpPlace, Component, ())
};

}  // namespace brimhold
