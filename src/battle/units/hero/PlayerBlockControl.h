#pragma once

#include "core/Prelude.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace brimhold {

class HealthBarColor;
class MoveBase;

/// Takes the hero out of play for a while, so that something else can move him, and hands him back standing idle.
class PlayerBlockControl : public Component {
public:
    void Block();
    void UnBlock();

private:
    Ref<Animator> animator;
    Ref<HealthBarColor> healthBar;
    Ref<NavAgent> agent;
    Ref<MoveBase> move;

    ENGINE_COMPONENT(PlayerBlockControl, Component, (animator, healthBar, agent, move))
};

}  // namespace brimhold
