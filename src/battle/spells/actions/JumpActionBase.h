#pragma once

#include "battle/spells/actions/ActionBase.h"

namespace engine {
class NavAgent;
}  // namespace engine

namespace brimhold {

/// A leap along an arc, off the navigation mesh. A unit that could not walk back from where it lands is put back.
class JumpActionBase : public ActionBase {
protected:
    void JumpTo(Vec3 landingPoint);
    static bool CanWalk(Vec3 from, Vec3 to);

private:
    void OnUpdate() override;
    void End() override;

    Ref<NavAgent> agent;
    Vec3 initialPosition;
    Vec3 targetPosition;
    float jumpTimer = 0;

    ENGINE_COMPONENT(JumpActionBase, ActionBase, ())
};

}  // namespace brimhold
