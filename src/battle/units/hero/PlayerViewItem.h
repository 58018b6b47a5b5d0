#pragma once

#include "core/Prelude.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

namespace brimhold {

class AnimationEventsHandler;

/// The model of one class of hero, with the effect that presents it.
class PlayerViewItem : public Component {
public:
    int ClassId = 0;
    Ref<engine::Animator> Animator;
    Ref<brimhold::AnimationEventsHandler> AnimationEventsHandler;

    /// From its beginning.
    void PlayFx();
    void StopFx();
    void ResetView() { StopFx(); }

private:
    /// May be empty.
    Ref<ParticleEmitter> fx;

    ENGINE_COMPONENT(PlayerViewItem, Component, (ClassId, Animator, AnimationEventsHandler, fx))
};

}  // namespace brimhold
