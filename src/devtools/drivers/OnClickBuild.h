#pragma once

#include <vector>

#include "core/Prelude.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace brimhold {

/// Stages a battle for filming: the first touch in it raises a row of buildings in time with the music. No card choice
/// interrupts it, and no building has a cooldown.
class OnClickBuild : public Component {
public:
    /// Raises the next building, or after the last one adds a die.
    void DoSomeAction();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnStartLevel();
    void OnUseAbility();
    Routine MusicCoro();

    std::vector<int> buildingsQueue{304, 310, 1024, 304, 1024};
    Ref<AudioSource> music;
    /// Sounds at every use of an ability.
    Ref<AudioSource> drum;
    bool isStarted = false;

    ENGINE_COMPONENT(OnClickBuild, Component, (buildingsQueue, music, drum))
};

}  // namespace brimhold
