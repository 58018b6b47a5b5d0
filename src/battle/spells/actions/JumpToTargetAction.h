#pragma once

#include "battle/spells/actions/JumpActionBase.h"

namespace brimhold {

/// A leap onto the zone of the cast, which the landing sets off.
class JumpToTargetAction : public JumpActionBase {
private:
    void Begin(const SpellCast& cast) override;

    ENGINE_COMPONENT(JumpToTargetAction, JumpActionBase, ())
};

}  // namespace brimhold
