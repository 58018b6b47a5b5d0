#pragma once

#include <functional>

#include "core/Prelude.h"

namespace engine {
class ParticleEmitter;
}

namespace brimhold {

class StagesView;

/// Changes a building's stage with a flourish: the old one spins away into the air, and the new one drops from there.
class BuildingDoneAnimation : public Component {
public:
    void StartAnimation(std::function<void()> onComplete, Ref<StagesView> stagesView, int nextStage);
    /// From stage 0 to stage 1 of the `StagesView` beside it.
    void TestPlay();

private:
    Routine Play(std::function<void()> onComplete, Ref<StagesView> stagesView, int nextStage);

    Ref<ParticleEmitter> startParticle;
    Ref<ParticleEmitter> poofParticle;

    ENGINE_COMPONENT(BuildingDoneAnimation, Component, (startParticle, poofParticle))
};

}  // namespace brimhold
