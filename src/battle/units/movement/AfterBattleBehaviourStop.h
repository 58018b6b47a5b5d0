#pragma once

#include "battle/units/movement/AfterBattleBehaviourBase.h"

namespace brimhold {

/// Halts the unit where its fight ended, and is done at once.
class AfterBattleBehaviourStop : public AfterBattleBehaviourBase {
public:
    void StartWork() override;
    void StopWork() override;

    ENGINE_COMPONENT(AfterBattleBehaviourStop, AfterBattleBehaviourBase, ())
};

}  // namespace brimhold
