#pragma once

#include "battle/spells/actions/JumpActionBase.h"

namespace brimhold {

/// A dash through the target to a point behind it, with the zone of the cast at work all the way.
class JumpTroughTargetAction : public JumpActionBase {
private:
    void Begin(const SpellCast& cast) override;
    Vec3 LandingPoint(const SpellCast& cast) const;

    ENGINE_COMPONENT(JumpTroughTargetAction, JumpActionBase, ())
};

}  // namespace brimhold
