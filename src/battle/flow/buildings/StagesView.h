#pragma once

#include <vector>

#include "data/SerializedDictionary.h"

namespace engine {
class ParticleEmitter;
}

namespace brimhold {

/// Shows the stages of a construction, which are the children of a container.
class StagesView : public Component {
public:
    /// Runs by itself at the first use.
    void Initialization();
    Ref<Transform> GetViewTransform();
    int MaxStage();

    void SetStage(int stage, bool withBump);
    void SetMaxStage(bool withBump) { SetStage(MaxStage(), withBump); }

private:
    static constexpr int NoStage = -1;

    void OnCreate() override { Initialization(); }

    /// Its own object unless given.
    Ref<SceneObject> container;
    /// Whether a stage shows alone, or together with all that follow it.
    bool single = false;
    Ref<ParticleEmitter> changeStageParticle;

    std::vector<Ref<Transform>> stages;
    Vec3 defaultScale{1};
    int currentStage = NoStage;
    bool initialized = false;

    ENGINE_COMPONENT(StagesView, Component, (container, single, changeStageParticle))
};

using IntStagesViewSerializableDictionary = SerializedDictionary<int, Ref<StagesView>>;

}  // namespace brimhold
