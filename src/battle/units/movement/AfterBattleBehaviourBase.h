#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// What a unit does when its fight is over. The battle unit starts and stops it, and is immortal while it works.
class AfterBattleBehaviourBase : public Component {
public:
    Event<> OnStartWork;
    Event<> OnEndWork;

    bool IsWork() const { return isWork; }
    virtual void StartWork() = 0;
    virtual void StopWork() = 0;

protected:
    bool isWork = false;

    ENGINE_COMPONENT(AfterBattleBehaviourBase, Component, ())
};

}  // namespace brimhold
