#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// What points a target out in the world, for its owner to switch on and off.
class TargetLocationView : public Component {
public:
    void Show(bool visible) { container->SetActive(visible); }

private:
    Ref<SceneObject> container;

    ENGINE_COMPONENT(TargetLocationView, Component, (container))
};

}  // namespace brimhold
