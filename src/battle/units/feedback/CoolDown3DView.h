#pragma once

#include "core/Prelude.h"

namespace engine {
class WorldText;
}

namespace brimhold {

/// Counts seconds down in the world while it is enabled, and hides when they have run out.
class CoolDown3DView : public Component {
public:
    void ShowTimer(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSecondTick() { ShowTimer(leftTime - 1); }

    Ref<WorldText> text;
    Ref<SceneObject> container;

    float leftTime = 0;

    ENGINE_COMPONENT(CoolDown3DView, Component, (text, container))
};

}  // namespace brimhold
