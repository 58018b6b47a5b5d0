#pragma once

#include "ui/widgets/ShowableComponent.h"

namespace brimhold {

/// A hint with a moving hand that shows how to drag. It is hidden until content shows it.
class JoystickTutorial : public Component {
public:
    void Show();
    void Hide();

    /// Whether it was ever shown.
    bool IsWork() const { return isWork; }

private:
    void OnCreate() override { handStart = hand->LocalPosition(); }
    void OnStart() override { Hide(); }

    Ref<ShowableComponent> showable;
    Ref<Transform> hand;
    Vec3 handStart;
    bool isWork = false;

    ENGINE_COMPONENT(JoystickTutorial, Component, (showable, hand))
};

}  // namespace brimhold
