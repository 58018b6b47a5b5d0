#pragma once

#include "engine/scene/SceneEvent.h"

namespace engine {

/// Raises its event once, after every start of its first frame.
class StartEvent : public Component {
public:
    SceneEvent<> onStart;

private:
    void OnLateUpdate() override;

    bool raised = false;

    ENGINE_COMPONENT(StartEvent, Component, (onStart))
};

}  // namespace engine
