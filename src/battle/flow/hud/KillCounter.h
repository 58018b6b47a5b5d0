#pragma once

#include "core/Prelude.h"

namespace engine {
class Text;
}

namespace brimhold {

class PlayTransformPumpAnim;

/// Counts the fallen of a battle, on both sides.
class KillCounter : public Component {
private:
    void OnCreate() override;
    void OnStartLevel();
    void OnSomeDeath() { UpdateCount(currCount + 1); }
    void UpdateCount(int count);

    Ref<Text> countText;
    Ref<PlayTransformPumpAnim> pumpAnim;

    int currCount = 0;

    ENGINE_COMPONENT(KillCounter, Component, (countText, pumpAnim))
};

}  // namespace brimhold
