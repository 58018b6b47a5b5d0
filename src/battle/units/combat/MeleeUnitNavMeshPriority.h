#pragma once

#include "core/Prelude.h"

namespace engine {
class NavAgent;
}

namespace brimhold {

class MeleUnit;

/// Keeps a melee unit that is striking from being shoved aside by those still on their way.
class MeleeUnitNavMeshPriority : public Component {
    void OnCreate() override;

    Ref<MeleUnit> unitBase;
    Ref<NavAgent> agent;

    ENGINE_COMPONENT(MeleeUnitNavMeshPriority, Component, (unitBase, agent))
};

}  // namespace brimhold
