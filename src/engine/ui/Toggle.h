#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Flips between on and off when tapped, and keeps the view of its state active.
class Toggle : public Widget {
public:
    SceneEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// Notifies only when the state changes.
    void SetOn(bool on);

private:
    void OnCreate() override { ShowState(); }
    void OnTap() override { SetOn(!isOn); }
    void ShowState();

    bool isOn = false;
    Ref<SceneObject> onView;
    Ref<SceneObject> offView;

    ENGINE_COMPONENT(Toggle, Widget, (isOn, onView, offView, onValueChanged))
};

}  // namespace engine
