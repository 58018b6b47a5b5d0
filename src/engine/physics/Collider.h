#pragma once

#include "engine/base/Event.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A volume that follows its transform. Queries find it, and it meets the colliders whose layers are paired with its
/// object's layer. A solid one carries or stops rigid bodies; a trigger reports what is inside it.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center;

    /// Raised in the fixed step, by triggers only, with the other collider. Disabling either of the two raises no
    /// exit but forgets the pair, so that enabling enters again.
    Event<Ref<Collider>> OnEnter;
    Event<Ref<Collider>> OnStay;
    Event<Ref<Collider>> OnExit;
    /// Raised by both solids when a rigid body comes to touch one.
    Event<Ref<Collider>> OnCollision;

    virtual Shape WorldShape() const = 0;
    bool IsOn(LayerMask layers) const;
    /// Makes the next step sweep from where it stands now. For a trigger that has just been enabled and placed, and
    /// may move on before any step has seen it.
    void SweepFromHere();

protected:
    Vec3 WorldCenter() const;
    /// Never negative: a mirrored object has the same volume.
    Vec3 WorldScale() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT(Collider, Component, (isTrigger, center))
};

}  // namespace engine
